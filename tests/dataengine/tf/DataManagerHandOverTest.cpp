// The blank tree (data loaded while no document is open) handed to the first document instead of
// reading the data file again, and every case where it must not be.
#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/DifferenceState.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/FieldBase.h"
#include "dataengine/tf/LoadFileXMLProc.h"
#include "dataengine/tf/RecordSet.h"

#include "tests/dataengine/tf/EditionTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using editiontest::TempFolder;

namespace {

using Names = std::vector<std::string>;

const char* const kOneRecord = R"(<edition>
  <sale-items name="S">
    <sale-item item-id="R1"><property name="size" value="L"/></sale-item>
  </sale-items>
</edition>)";

const char* const kTwoRecords = R"(<edition>
  <sale-items name="S">
    <sale-item item-id="R1"><property name="size" value="L"/></sale-item>
    <sale-item item-id="R2"><property name="size" value="M"/></sale-item>
  </sale-items>
</edition>)";

// A step after the reader that reads no data file, as the step that reads a document's ignore
// marks: it writes down every tree it is given.
class TreeRecorder : public TF::LoadProcessor {
public:
    explicit TreeRecorder(std::vector<const TF::DocumentRoot*>* trees) : mTrees(trees) {}
    std::int32_t load(std::unique_ptr<TF::DocumentRoot>* root, const std::string& /*option*/,
                      const char* /*filePath*/) override
    {
        mTrees->push_back(root->get());
        return TF::kProcessOk;
    }

private:
    std::vector<const TF::DocumentRoot*>* mTrees;
};

// The XML reader, counting the times it reads the data file.
class CountingXMLReader : public TF::LoadFileXMLProc {
public:
    explicit CountingXMLReader(int* reads) : mReads(reads) {}
    std::int32_t load(std::unique_ptr<TF::DocumentRoot>* root, const std::string& option,
                      const char* filePath) override
    {
        ++*mReads;
        return TF::LoadFileXMLProc::load(root, option, filePath);
    }

private:
    int* mReads;
};

// A data file in a folder of its own, and a manager that reads it as the session does: the XML
// reader, then a step that reads no file.
struct SessionLikeData {
    TempFolder folder;
    std::string path = folder.write("data.xml", kOneRecord);
    std::vector<const TF::DocumentRoot*> seen;
    int reads = 0;
    TF::DataManager manager;

    SessionLikeData()
    {
        manager.addLoadProcessor(std::make_unique<CountingXMLReader>(&reads));
        manager.addLoadProcessor(std::make_unique<TreeRecorder>(&seen));
    }

    // The data loaded under `name` ("" while no document is open), its tree (null when the load
    // failed).
    TF::DocumentRoot* Load(const std::string& name)
    {
        return manager.execLoadProc(name, path, "0", false) ? manager.getCurrentData() : nullptr;
    }
};

}  // namespace

TEST(DataManagerHandOver, TheFirstDocumentGetsTheBlankTreeAndTheBlankEntryIsReadWhenSelected)
{
    SessionLikeData data;
    TF::DataManager& manager = data.manager;
    TF::DocumentRoot* blank = data.Load("");
    ASSERT_NE(blank, nullptr);
    const TF::TXPATH sizePath("//S/R1/size");
    blank->getDataEntry()->setState(sizePath, TF::kDiffDifferent);
    blank->setFileReference(TF::FileReference{"the data file"});

    manager.selectData("doc");
    EXPECT_EQ(manager.getCurrentData(), blank);
    EXPECT_EQ(manager.getEntryNames(), (Names{"BLANK", "doc"}));
    EXPECT_EQ(manager.findEntry("doc"), blank);
    EXPECT_EQ(manager.findEntry("BLANK"), nullptr);
    // The steps after the reader ran on it as on a tree read for the document.
    EXPECT_EQ(data.seen, (std::vector<const TF::DocumentRoot*>{blank, blank}));
    // What the blank tree's check recorded is gone, as from a tree just read.
    EXPECT_EQ(blank->getDataEntry()->getState(sizePath), TF::kNoDifferenceState);
    EXPECT_EQ(blank->fileReference(), TF::FileReference{"the data file"});
    EXPECT_EQ(manager.getDataName(), data.path);

    // Back to no document: the blank entry's tree is read from the file now.
    manager.selectData("");
    TF::DocumentRoot* reread = manager.getCurrentData();
    ASSERT_NE(reread, nullptr);
    EXPECT_NE(reread, blank);
    EXPECT_EQ(manager.findEntry("BLANK"), reread);
    EXPECT_EQ(manager.findEntry("doc"), blank);
    EXPECT_NE(manager.findField(sizePath), nullptr);
    EXPECT_EQ(reread->fileReference(), TF::FileReference{"the data file"});

    // A second document finds the blank tree as read again, and hands it on once more.
    manager.selectData("second doc");
    EXPECT_EQ(manager.getCurrentData(), reread);
    EXPECT_EQ(manager.getEntryNames(), (Names{"BLANK", "doc", "second doc"}));
}

// Whatever would make the blank tree differ from a new reading of its file makes the manager
// read the file: the blank tree stays under its name, as it is.
TEST(DataManagerHandOver, TheFileIsReadAgainWhenTheBlankTreeIsNoLongerAsRead)
{
    struct Case {
        const char* name;
        std::function<void(TF::DataManager&, const std::string& path)> change;
        std::size_t recordsAfter;  // in the new document's tree
    };
    const Case cases[] = {
        {"the file was rewritten",
         [](TF::DataManager&, const std::string& path) {
             std::ofstream(path, std::ios::binary | std::ios::trunc) << kTwoRecords;
         },
         2},
        {"the file was touched, same size",
         [](TF::DataManager&, const std::string& path) {
             const auto written = std::filesystem::last_write_time(path);
             std::filesystem::last_write_time(path, written + std::chrono::seconds(2));
         },
         1},
        {"a field carries an ignore mark",
         [](TF::DataManager& manager, const std::string&) {
             manager.findField(TF::TXPATH("//S/R1/size"))->setIgnore(true);
         },
         1},
        {"an ignore override is stored",
         [](TF::DataManager& manager, const std::string&) {
             manager.setRecordSetFlag(TF::TXPATH("//S/R1"), true);
         },
         1},
        {"a record set was made on demand",
         [](TF::DataManager& manager, const std::string&) {
             (void)manager.getCurrentData()->getDataEntry()->getOrCreateRecordSet("_!_IMG_!_S");
         },
         1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SessionLikeData data;
        TF::DocumentRoot* blank = data.Load("");
        ASSERT_NE(blank, nullptr);
        test.change(data.manager, data.path);

        data.manager.selectData("doc");
        TF::DocumentRoot* read = data.manager.getCurrentData();
        ASSERT_NE(read, nullptr);
        EXPECT_NE(read, blank);
        EXPECT_EQ(data.manager.findEntry("BLANK"), blank);
        EXPECT_EQ(data.manager.getRecords("S", false, 0, "").size(), test.recordsAfter);
    }
}

// What a document's check leaves in its tree: the managed records and difference states.
static void recordCheck(TF::DocumentRoot& tree)
{
    TF::DataEntry& entry = *tree.getDataEntry();
    TF::RecordSet* managed = entry.getOrCreateRecordSet("_!_MANAGED_!_S");
    ASSERT_NE(managed, nullptr);
    entry.getManagedPlacements().push_back(7);
    entry.setState(TF::TXPATH("//_!_MANAGED_!_S/R1"), TF::kDiffDifferent);
    entry.setState(TF::TXPATH("//S/R1/size"), TF::kDiffDifferent);
}

// When the front document's tree belongs to a document that was closed, the next document takes
// that tree as a new reading would give it, without reading the file again: what the closed
// document's check added is deleted, and the closed document's entry goes.
TEST(DataManagerHandOver, AClosedDocumentsTreeGoesWithoutItsCheckToTheNextDocument)
{
    SessionLikeData data;
    TF::DocumentRoot* closed = data.Load("doc A");
    ASSERT_NE(closed, nullptr);
    recordCheck(*closed);
    ASSERT_EQ(data.reads, 1);

    data.manager.selectData("doc B", /*keepCurrent=*/false);
    EXPECT_EQ(data.reads, 1) << "the data file was read again";
    EXPECT_EQ(data.manager.getCurrentData(), closed);
    EXPECT_EQ(data.manager.getEntryNames(), Names{"doc B"});
    EXPECT_EQ(data.seen, (std::vector<const TF::DocumentRoot*>{closed, closed}));
    // As a new reading: only the file's sets, no placements, no states.
    TF::DataEntry& entry = *closed->getDataEntry();
    EXPECT_EQ(entry.getRecordSets(/*includeCustom=*/true).size(), 1u);
    EXPECT_EQ(entry.findRecordSet("_!_MANAGED_!_S"), nullptr);
    EXPECT_EQ(entry.getManagedPlacements().size(), 0u);
    EXPECT_EQ(entry.getState(TF::TXPATH("//_!_MANAGED_!_S/R1")), TF::kNoDifferenceState);
    EXPECT_EQ(entry.getState(TF::TXPATH("//S/R1/size")), TF::kNoDifferenceState);
    EXPECT_EQ(data.manager.getRecords("S", false, 0, "").size(), 1u);
}

// A closed document's tree that is no longer what a reading gives is dropped and the file read.
TEST(DataManagerHandOver, TheFileIsReadAgainWhenAClosedDocumentsTreeIsNoLongerAsRead)
{
    struct Case {
        const char* name;
        std::function<void(TF::DataManager&, const std::string& path)> change;
    };
    const Case cases[] = {
        {"the file was touched",
         [](TF::DataManager&, const std::string& path) {
             const auto written = std::filesystem::last_write_time(path);
             std::filesystem::last_write_time(path, written + std::chrono::seconds(2));
         }},
        {"a field carries an ignore mark",
         [](TF::DataManager& manager, const std::string&) {
             manager.findField(TF::TXPATH("//S/R1/size"))->setIgnore(true);
         }},
        {"an ignore override is stored",
         [](TF::DataManager& manager, const std::string&) {
             manager.setRecordSetFlag(TF::TXPATH("//S/R1"), true);
         }},
        {"image records were made",
         [](TF::DataManager& manager, const std::string&) {
             (void)manager.getCurrentData()->getDataEntry()->getOrCreateRecordSet("_!_IMG_!_S");
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SessionLikeData data;
        TF::DocumentRoot* closed = data.Load("doc A");
        ASSERT_NE(closed, nullptr);
        recordCheck(*closed);
        test.change(data.manager, data.path);

        data.manager.selectData("doc B", /*keepCurrent=*/false);
        EXPECT_EQ(data.reads, 2);
        EXPECT_EQ(data.manager.getEntryNames(), Names{"doc B"});
        EXPECT_EQ(data.manager.getRecords("S", false, 0, "").size(), 1u);
    }
}

// A document's tree is that document's: another document reads the file, also when nothing
// marked the tree.
TEST(DataManagerHandOver, ADocumentsTreeIsNeverHandedOn)
{
    SessionLikeData data;
    TF::DocumentRoot* first = data.Load("doc A");
    ASSERT_NE(first, nullptr);
    data.manager.selectData("doc B");
    EXPECT_NE(data.manager.getCurrentData(), first);
    EXPECT_EQ(data.manager.findEntry("doc A"), first);
}
