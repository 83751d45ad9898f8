/*
 * Tests SaveStatusFileProc, which writes the nodes' own ignore and ignore-paste marks to a status
 * file and returns kProcessOk or kProcessFailed. The fixture parses the catalogue and points its
 * data file into a scratch folder, so the default status path is derived as "catalog.v2.ign". The
 * writer needs a file writer set through setFileWriter before save. The tests cover the file
 * layout, a round trip through DataManager and LoadStatusFileProc, which path wins, trees without
 * marks, and the failure cases with their trace lines.
 */
#include "dataengine/tf/SaveStatusFileProc.h"

#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/LoadStatusFileProc.h"
#include "tests/dataengine/PlainFileWriter.h"
#include "tests/dataengine/ScratchFolder.h"
#include "tests/dataengine/tf/DescribeMarks.h"
#include "tests/dataengine/tf/EditionTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

// B2 comes first in the file (record number 1) but after A1 by key; inside "specs" the fields
// come in the file as w, h but by name as h, w.
static const char* const kSaveStatusFileProcCatalogue = R"(<edition>
    <sale-items name="S">
        <sale-item item-id="B2"><property name="price" value="10"/></sale-item>
        <sale-item item-id="A1">
            <property name="title" value="t"/>
            <property-set name="specs"><property name="w"/><property name="h"/></property-set>
        </sale-item>
    </sale-items>
    <sale-items name="T"><sale-item item-id="Z"><property name="x"/></sale-item></sale-items>
</edition>)";

// Marks on the catalogue: own marks on several levels, an item with both marks, and a marked
// record in a custom (managed) set.
static void markCatalogue(TF::DocumentRoot& root)
{
    // ASSERT_NE inside the lambda only returns from the lambda, so a bad path fails the test
    // without stopping markCatalogue.
    const auto mark = [&root](const char* path, bool ignore, bool ignorePaste) {
        TF::FieldBase* node = root.findNode(TF::TXPATH(path));
        ASSERT_NE(node, nullptr) << path;
        node->setIgnore(ignore);
        node->setIgnorePaste(ignorePaste);
    };
    mark("//S/A1", true, false);
    mark("//S/B2/price[1]", true, true);
    mark("//S/A1/specs[1]", false, true);
    mark("//S/A1/specs[1]/h[1]", true, false);
    mark("//S/A1/specs[1]/w[1]", true, false);
    mark("//T/Z/x[1]", false, true);
    // A record in the managed set gets an ignore mark; the expected files show that such marks are
    // not written.
    TF::RecordSet* custom = root.getDataEntry()->getOrCreateRecordSet("_!_MANAGED_!_S");
    auto record = std::make_unique<TF::Record>();
    record->setName("A1");
    record->setIgnore(true);
    std::unique_ptr<XF::DataObject> child = std::move(record);
    ASSERT_EQ(custom->addChild(child), XF::kChildAdopted);
}

class SaveStatusFileProcFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        mRoot = editiontest::parseEdition(kSaveStatusFileProcCatalogue);
        ASSERT_NE(mRoot, nullptr);
        // Only the last extension is swapped, so this data file gives "catalog.v2.ign".
        mRoot->setDataFilePath(mFolder.file("catalog.v2.xml"));
    }

    ScratchFolder mFolder;
    PlainFileWriter mWriter;
    editiontest::TraceCapture mTrace;
    std::unique_ptr<TF::DocumentRoot> mRoot;
};

TEST_F(SaveStatusFileProcFiles, WritesOwnMarksOfDataRecordsInRecordNumberAndNameOrder)
{
    markCatalogue(*mRoot);
    TF::SaveStatusFileProc writer;
    writer.setFileWriter(&mWriter);
    ASSERT_EQ(writer.save(mRoot.get(), nullptr), TF::kProcessOk);

    const std::string file = mFolder.file("catalog.v2.ign");
    // Each section header is followed by the paths of the nodes carrying that mark. B2 comes
    // before A1 by record number, h before w by name, and specs[1] appears only under IGNOREPASTE
    // because its ignore flag is false.
    EXPECT_EQ(ScratchFolder::read(file), "##IGNORE/2.0\n"
                                         "//S/B2/price[1]\n"
                                         "//S/A1\n"
                                         "//S/A1/specs[1]/h[1]\n"
                                         "//S/A1/specs[1]/w[1]\n"
                                         "##IGNOREPASTE/2.0\n"
                                         "//S/B2/price[1]\n"
                                         "//S/A1/specs[1]\n"
                                         "//T/Z/x[1]\n");
    EXPECT_EQ(mTrace.text(), "[INFO] STATUS_SAVE:" + file + "\n");
}

TEST_F(SaveStatusFileProcFiles, ExportToAChosenFileImportsBackThroughTheDataManager)
{
    std::map<std::string, std::string> files = {{"catalog.xml", kSaveStatusFileProcCatalogue}};
    // Each call builds a fresh DataManager that loads the catalogue from the in-memory map, so
    // exporting and importing trees share no state.
    const auto loadedManager = [&files]() {
        auto manager = std::make_unique<TF::DataManager>();
        manager->addLoadProcessor(std::make_unique<editiontest::TextLoadProc>(&files));
        EXPECT_TRUE(manager->execLoadProc("doc", "catalog.xml", "0", false));
        return manager;
    };
    const std::string chosen = mFolder.file("marks.txt");

    auto exporting = loadedManager();
    markCatalogue(*exporting->getCurrentData());
    TF::SaveStatusFileProc writer;
    writer.setFileWriter(&mWriter);
    // A path set with setFilePath is used as named, so no "marks.ign" appears beside it.
    writer.setFilePath(chosen);
    ASSERT_TRUE(exporting->execSaveProc(&writer));
    EXPECT_FALSE(std::filesystem::exists(mFolder.file("marks.ign")));

    auto importing = loadedManager();
    TF::LoadStatusFileProc reader;
    reader.setFilePath(chosen);
    ASSERT_TRUE(importing->execReloadProc(&reader));

    // Everything comes back but the managed set's record, which is not written.
    EXPECT_EQ(describeMarks(*importing->getCurrentData()),
              "//S/A1 I; //S/A1/specs[1] P; //S/A1/specs[1]/h[1] I; //S/A1/specs[1]/w[1] I; "
              "//S/B2/price[1] IP; //T/Z/x[1] P");
}

TEST_F(SaveStatusFileProcFiles, GivenPathWinsAndIsUsedAsNamed)
{
    markCatalogue(*mRoot);
    const std::string given = mFolder.file("given.lst");
    TF::SaveStatusFileProc writer;
    writer.setFileWriter(&mWriter);
    writer.setFilePath(mFolder.file("own.txt"));
    // The path passed to save beats both setFilePath and the derived path.
    ASSERT_EQ(writer.save(mRoot.get(), given.c_str()), TF::kProcessOk);

    EXPECT_TRUE(std::filesystem::exists(given));
    EXPECT_FALSE(std::filesystem::exists(mFolder.file("own.txt")));
    EXPECT_FALSE(std::filesystem::exists(mFolder.file("catalog.v2.ign")));
}

TEST_F(SaveStatusFileProcFiles, TreeWithoutMarksWritesOnlyAfterAStatusFileWasRead)
{
    const std::string file = mFolder.file("catalog.v2.ign");
    TF::SaveStatusFileProc writer;
    writer.setFileWriter(&mWriter);
    // With no marks and no status file read, save still succeeds but writes nothing.
    ASSERT_EQ(writer.save(mRoot.get(), nullptr), TF::kProcessOk);
    EXPECT_FALSE(std::filesystem::exists(file));

    // A file read earlier is emptied rather than left with marks the tree no longer has.
    ScratchFolder::write(file, "##IGNORE/2.0\n//S/NONE\n");
    TF::LoadStatusFileProc reader;
    // readStatus with a null path reads the derived file, and after that save writes the headers
    // even with no marks left.
    ASSERT_TRUE(reader.readStatus(mRoot.get(), nullptr));
    ASSERT_EQ(writer.save(mRoot.get(), nullptr), TF::kProcessOk);
    EXPECT_EQ(ScratchFolder::read(file), "##IGNORE/2.0\n##IGNOREPASTE/2.0\n");
}

TEST_F(SaveStatusFileProcFiles, FailsWithoutTreeFileNameOrWritableFile)
{
    markCatalogue(*mRoot);
    TF::SaveStatusFileProc writer;
    writer.setFileWriter(&mWriter);
    EXPECT_EQ(writer.save(nullptr, nullptr), TF::kProcessFailed);

    const std::string unwritable = mFolder.file("missing/marks.ign");
    // A missing directory fails; getLastError quotes the path and adds the system message, and the
    // trace holds the INFO line followed by the ERROR line.
    EXPECT_EQ(writer.save(mRoot.get(), unwritable.c_str()), TF::kProcessFailed);
    EXPECT_EQ(writer.getLastError(),
              "cannot write \"" + unwritable + "\": No such file or directory");
    EXPECT_EQ(mTrace.text(), "[INFO] STATUS_SAVE:" + unwritable +
                                 "\n[ERROR] STATUS_SAVE: " + writer.getLastError() + "\n");

    // Without a writer nothing is written.
    TF::SaveStatusFileProc unwired;
    const std::string marks = mFolder.file("marks.ign");
    EXPECT_EQ(unwired.save(mRoot.get(), marks.c_str()), TF::kProcessFailed);
    EXPECT_FALSE(std::filesystem::exists(marks));

    // With no data file path and no given path, no status path can be derived, so save fails.
    mRoot->setDataFilePath("");
    EXPECT_EQ(writer.save(mRoot.get(), nullptr), TF::kProcessFailed);
}
