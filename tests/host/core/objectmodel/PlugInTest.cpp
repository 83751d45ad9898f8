/*
 * Tests how a plug-in object hands its factory records and resources to a registrar, and how the
 * object model takes a plug-in in, either linked statically or loaded from a module.
 * RecordingRegistrar turns each call into text so a whole sequence can be compared as one string.
 * The PlugInLoading fixture first registers the host's implementations and a workspace class, then
 * a plug-in is added. ExpectPlugInDataOnWorkspace then builds the class table and round-trips a
 * workspace database through a memory stream. Failed loads are expected to be kept as problems
 * that make a later class-table build fail.
 */
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/database/IDataBase.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/streams/MemoryStream.h"
#include "tests/host/core/CoreTestSupport.h"
#include "tests/host/plugin/ITestPlugInData.h"

#include <gtest/gtest.h>

#include <sstream>

// Records what a plug-in hands over, in order.
class RecordingRegistrar final : public IPlugInRegistrar {
public:
    // Each entry ends in "; ", and persistent records get a marker, so successive calls join into
    // one string that can be compared whole.
    void AddImplementation(const FactoryRecord& record) override
    {
        std::ostringstream line;
        line << record.mImplementationID << (record.IsPersistent() ? " persistent; " : "; ");
        mLog += line.str();
    }
    // Unlike the record entries, no separator is added; in the expected logs the resource summary
    // comes last.
    void AddResources(PluginID plugIn, const PluginResources& resources) override
    {
        std::ostringstream line;
        line << "resources of " << plugIn << ": " << resources.GetClasses().size() << " classes, "
             << resources.GetAddIns().size() << " add-ins, " << resources.GetStringTables().size()
             << " string tables";
        mLog += line.str();
    }

    // Every call received so far, in call order; starts empty.
    std::string mLog;
};

// The expected log shows record 2 before record 1 even though `older` is built first, so records
// come out newest first and resources follow them.
TEST(PlugIn, HandsEveryRecordNewestFirstThenItsResources)
{
    static FactoryList list;
    // Constructing a record with the list is all that puts it on the list, as the expected log
    // shows.
    static FactoryRecord older(list, ImplementationID{1}, nullptr, nullptr, nullptr, nullptr);
    static FactoryRecord newer(list, ImplementationID{2}, nullptr, nullptr, nullptr, nullptr);
    // Static so the capture-less keep lambda can reach it; it is read again after the plug-in's
    // scope has ended.
    static int keepCalls = 0;
    {
        // The last argument is the keep function: Register must not call it, and destroying
        // `plugIn` must call it exactly once.
        const PlugIn plugIn(PluginID{0x42}, list, PluginResources(), [] { ++keepCalls; });
        RecordingRegistrar registrar;
        plugIn.Register(registrar);
        EXPECT_EQ(registrar.mLog,
                  "ImplementationID(0x2); ImplementationID(0x1); "
                  "resources of PluginID(0x42): 0 classes, 0 add-ins, 0 string tables");
        EXPECT_EQ(keepCalls, 0);
    }
    // The keep function runs with the plug-in object's destructor.
    EXPECT_EQ(keepCalls, 1);
}

// The statically linked test plug-in must still hand over both of its records, the persistent one
// first, plus one set of resources.
TEST(PlugIn, TestPlugInKeepsItsRecordsWhenLinkedStatically)
{
    RecordingRegistrar registrar;
    GetPlugIn()->Register(registrar);
    EXPECT_EQ(registrar.mLog, "ImplementationID(0x7e0001) persistent; "
                              "ImplementationID(0x7e0002); "
                              "resources of PluginID(0x7e0000): 1 classes, 1 add-ins, "
                              "2 string tables");
}

// The host's implementations and a workspace class for the test plug-in to extend.
class PlugInLoading : public ::testing::Test {
protected:
    // The host and core-test implementations must be in the model before the class table is built.
    void RegisterHost()
    {
        mModel.AddImplementations(host::gHostFactoryList);
        mModel.AddImplementations(gCoreTestFactoryList);
        // The workspace class lists only the test value interface here. So IID_ITESTPLUGINDATA can
        // only reach it through the plug-in, and finding it later shows the plug-in extended this
        // class.
        static constexpr InterfaceEntry kWorkspaceInterfaces[] = {{IID_ITESTVALUE, kTestValueImpl}};
        static constexpr ClassDefinition kClasses[] = {
            {kSessionWorkspaceBoss, kInvalidClass, kWorkspaceInterfaces}};
        mModel.AddResources(PluginID{kCoreTestPrefix}, PluginResources().Classes(kClasses));
    }

    // Builds the class table and checks that the workspace carries the plug-in's data, which
    // is created, dirtied and read back with the workspace.
    void ExpectPlugInDataOnWorkspace()
    {
        // The model's problems are printed on failure, so a rejected add-in or a missing
        // implementation shows in the test output.
        ASSERT_EQ(mModel.BuildClassTable(), kSuccess)
            << ::testing::PrintToString(mModel.GetProblems());
        IDataBase db(mModel, "workspace");
        InterfacePtr<ITestPlugInData> data(static_cast<ITestPlugInData*>(
            db.CreateObject(kSessionWorkspaceBoss, IID_ITESTPLUGINDATA)));
        ASSERT_TRUE(data);
        EXPECT_EQ(data->GetNumber(), 0);
        data->SetNumber(7);
        // Setting the number must leave exactly one dirty object, which shows the plug-in data
        // takes part in the database's change tracking.
        EXPECT_EQ(db.GetDirtyCount(), 1);
        host::MemoryStream writer = host::MemoryStream::Writer();
        db.Write(writer);
        IDataBase restored(mModel, "restored");
        // TakeBytes hands the written bytes to the reader; the writer is not used after this.
        host::MemoryStream reader = host::MemoryStream::Reader(writer.TakeBytes());
        std::string error;
        ASSERT_EQ(restored.Read(reader, error), kSuccess) << error;
        // The object is looked up in the restored database by the UID it had in the original, so
        // Write and Read must keep UIDs.
        InterfacePtr<ITestPlugInData> back(&restored, GetUID(data.get()), IID_ITESTPLUGINDATA);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->GetNumber(), 7);
    }

    host::ObjectModel mModel;
};

TEST_F(PlugInLoading, RegistersTheStaticallyLinkedPlugIn)
{
    RegisterHost();
    // The static path registers the plug-in object directly, with no module loading.
    mModel.RegisterPlugIn(*GetPlugIn());
    ExpectPlugInDataOnWorkspace();
}

TEST_F(PlugInLoading, LoadsAndRegistersTheModuleWithDlopen)
{
    RegisterHost();
    std::string error;
    // Loads the module named by VL_TEST_PLUGIN_MODULE and registers the plug-in it returns; on
    // failure `error` holds the reason.
    ASSERT_EQ(mModel.LoadPlugIn(VL_TEST_PLUGIN_MODULE, error), kSuccess) << error;
    ExpectPlugInDataOnWorkspace();
    // The module's record is its own, not the statically linked one.
    EXPECT_NE(mModel.GetImplementations().Find(kTestPlugInDataImpl),
              GetPlugIn()->GetRecords().First());
}

// RegisterHost is not called here. Each failed load must be kept as a problem, so the class-table
// build at the end fails with exactly two, one per row.
TEST_F(PlugInLoading, ReportsAModuleThatCannotBeLoaded)
{
    struct Row {
        const char* name;
        std::string path;
        std::string problem;
    };
    const Row rows[] = {
        {"missing file", "/nonexistent/plugin.so",
         "cannot load plug-in \"/nonexistent/plugin.so\""},
        // A library that loads but is no plug-in.
        {"no entry point", "libm.so.6", "plug-in \"libm.so.6\" has no GetPlugIn"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string error;
        EXPECT_EQ(mModel.LoadPlugIn(row.path, error), kFailure);
        // Only the start of the message is compared; whatever follows it is not pinned down.
        EXPECT_EQ(error.substr(0, row.problem.size()), row.problem);
    }
    EXPECT_EQ(mModel.BuildClassTable(), kFailure);
    EXPECT_EQ(mModel.GetProblems().size(), 2u);
}
