# The plug-in's one test program: each plug-in folder lists its test sources (mirroring the
# source tree) here. It drives the plug-in through the host's test face.
vl_add_test(NAME plugin_tests
    SOURCES
        binding/HostStringConversionTest.cpp
        binding/NotDiffTextTest.cpp
        binding/VLDocumentHelpersTest.cpp
        binding/VLPlugInTest.cpp
        binding/tf/LoadStatusFromInDeDocProcTest.cpp
        config/CDataRecordSetContenaReloadTest.cpp
        config/CDataRecordSetContenaTest.cpp
        config/CsvFileReaderTest.cpp
        config/DataFileLoadTest.cpp
        config/DataLoadPathsTest.cpp
        config/EditionXmlWriterTest.cpp
        config/FileSystemHelpersTest.cpp
        config/NotDiffListFileTest.cpp
        config/TemplateDefGlobalsTest.cpp
        config/TemplateDefReadersTest.cpp
        config/VLConfigDataTest.cpp
        config/VLFileSystemIteratorTest.cpp
        config/VLFormatDefDataTest.cpp
        config/VLIgnoreDataUtilsTest.cpp
        config/VLIgnoreFieldMapDataTest.cpp
        config/cfg/CharDefTest.cpp
        config/cfg/ColorTest.cpp
        config/cfg/ConfigDataFactoryTest.cpp
        config/cfg/NotDiffCharTest.cpp
        config/cfg/PluginConfigLoaderTest.cpp
        config/cfg/PluginConfigTest.cpp
        reports/VLDataDiffTest.cpp
    LIBRARIES
        vlplugin
        vlhost_testkit
)
