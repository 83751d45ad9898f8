// The record list and the documents that come to the front: each document gets its tree of the
// data once the host delivers its deferred updates.
#include "config/DocumentIgnoreData.h"
#include "config/IgnoreMarksByRecord.h"
#include "config/IvlIgnoreDataUtils.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/GetIgnoreDataVisitor.h"
#include "dataengine/tf/LoadProcessor.h"
#include "host/core/strings/StringUtils.h"
#include "host/document/IDocument.h"
#include "tests/panels/records/RecordListTestSupport.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace recordlisttest;

namespace {

using EntryNames = std::vector<std::string>;

// A step at the end of the session's load chain that counts the readings of the data file: as
// a step that reads the file, it is left out when a tree is handed over instead of read.
class DataFileReadCounter : public TF::LoadProcessor {
public:
    explicit DataFileReadCounter(int* reads) : mReads(reads) {}
    std::int32_t load(std::unique_ptr<TF::DocumentRoot>* /*root*/, const std::string& /*option*/,
                      const char* /*filePath*/) override
    {
        ++*mReads;
        return TF::kProcessOk;
    }
    bool readsDataFile() const override { return true; }

private:
    int* mReads;
};

const std::vector<std::string> kGardenListRows = {
    "\u25CF [ ]S-300 Garden bench",
    "\u25CF [ ]S-100 Table lamp",
    "\u25CF [ ]S-200 Swing chair, teak",
};

// The ignore-status text stored in the document.
std::string DocumentMarks(const IDocument* document)
{
    InterfacePtr<IVLIgnoreData> data = QueryDocumentIgnoreData(document);
    EXPECT_NE(data, nullptr);
    return data ? StringUtils::ConvertWideStringToUTF8(data->GetIgnoreText()) : "";
}

// The marks of the current tree as an ignore-status text.
std::string TreeMarks(TF::DataManager& manager)
{
    TF::GetIgnoreDataVisitor visitor;
    (void)manager.accept(visitor);
    return visitor.getIgnoreText();
}

}  // namespace

TEST_F(RecordListTest, DocumentsOpenedInOneCommandGiveTheLastOneItsTreeOnce)
{
    ShowGarden();  // no document open: the data is the blank entry's
    TF::DataManager* manager = mHost.Call([&] { return mData->GetDataManager(); });
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->getEntryNames(), EntryNames{"BLANK"});
    TF::DocumentRoot* blank = manager->getCurrentData();

    IDocument* second = nullptr;
    mHost.Call([&] {
        (void)mHost.NewDocument();
        second = mHost.NewDocument();
        // Nothing changes before the deferred updates.
        EXPECT_EQ(manager->getCurrentData(), blank);
    });
    const std::string secondName = host::TestHost::GetDocumentName(second);
    EXPECT_EQ(manager->getEntryNames(), (EntryNames{"BLANK", secondName}));
    // The data was read for no document yet: the blank tree is the front document's now.
    EXPECT_EQ(manager->findEntry(secondName), blank);
    EXPECT_EQ(manager->getCurrentData(), blank);
    EXPECT_EQ(Rows(), kGardenListRows);

    // The first document comes to the front when the second closes: the closed document's tree
    // (the blank one it was handed) becomes the first one's, and the closed document's entry and
    // the blank entry are released.
    ASSERT_TRUE(mHost.CloseDocument(second));
    const std::string firstName = host::TestHost::GetDocumentName(mHost.GetFrontDocument());
    EXPECT_EQ(manager->getEntryNames(), (EntryNames{firstName}));
    EXPECT_EQ(manager->getCurrentData(), manager->findEntry(firstName));
    // The released tree is not reachable under the closed document's name.
    EXPECT_EQ(manager->findEntry(secondName), nullptr);
    EXPECT_EQ(Rows(), kGardenListRows);
}

// The rows a rebuild keeps must be those of the same records: the first document reads the
// data file again when the second closes, and the file changed meanwhile.
TEST_F(RecordListTest, RowsKeptOverANewFrontDocumentShowTheDataItRead)
{
    ShowGarden();
    mHost.Call([&] {
        (void)mHost.NewDocument();
        (void)mHost.NewDocument();
    });
    ASSERT_EQ(Rows(), kGardenListRows);
    IDocument* second = mHost.GetFrontDocument();

    std::ifstream in(mFolder + "/garden.xml", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string lamp = "item-id=\"S-100\" item-name=\"Table lamp\"";
    const std::size_t at = text.find(lamp);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, lamp.size(), "item-id=\"S-100\" item-name=\"Desk lamp\"");
    std::ofstream(mFolder + "/garden.xml", std::ios::binary | std::ios::trunc) << text;

    ASSERT_TRUE(mHost.CloseDocument(second));
    EXPECT_EQ(Rows(), (std::vector<std::string>{kGardenListRows[0], "\u25CF [ ]S-100 Desk lamp",
                                                kGardenListRows[2]}));
}

// Saved, closed and opened again: the document that opens takes the closed one's tree, which the
// data file still gives, instead of reading the file again.
TEST_F(RecordListTest, ADocumentClosedAndOpenedAgainDoesNotReadTheDataFileAgain)
{
    ShowGarden();
    IDocument* document = mHost.Call([&] { return mHost.NewDocument(); });
    ASSERT_EQ(Rows(), kGardenListRows);
    TF::DataManager* manager = mHost.Call([&] { return mData->GetDataManager(); });
    ASSERT_NE(manager, nullptr);
    int reads = 0;
    manager->addLoadProcessor(std::make_unique<DataFileReadCounter>(&reads));

    const std::string path = mHost.PathOf("garden.indd");
    ASSERT_TRUE(mHost.SaveDocumentAs(document, path));
    ASSERT_TRUE(mHost.CloseDocument(document));
    ASSERT_NE(mHost.OpenDocument(path), nullptr);
    mHost.Idle();
    EXPECT_EQ(reads, 0);
    // The closed document's entry went with its tree; the blank entry handed its tree on before.
    EXPECT_EQ(manager->getEntryNames(), (EntryNames{"BLANK", manager->getCurrentEntryName()}));
    EXPECT_EQ(manager->findEntry("BLANK"), nullptr);
    EXPECT_EQ(Rows(), kGardenListRows);
}

// The placed document saved, another document opened and closed, the placed one in front again
// with the tree it kept: the tree's marks are what it last stored in that document, so the
// "Ignore" button stores the selected record's lines alone. What changes the tree's marks or the
// document's text meanwhile still has every record read and stored.
TEST_F(RecordListTest, IgnoreAfterAnotherDocumentWasOpenedAndClosedStoresTheRecordAlone)
{
    ShowGarden();
    IDocument* document = mHost.Call([&] { return mHost.NewDocument(); });
    ASSERT_EQ(Rows(), kGardenListRows);
    TF::DataManager* manager = mHost.Call([&] { return mData->GetDataManager(); });
    ASSERT_NE(manager, nullptr);
    // Saved, then saved under another name: the first file opens as another document.
    const std::string path = mHost.PathOf("garden.indd");
    ASSERT_TRUE(mHost.SaveDocumentAs(document, path));
    ASSERT_TRUE(mHost.SaveDocumentAs(document, mHost.PathOf("garden-placed.indd")));
    TF::DocumentRoot* tree = nullptr;

    // The other document comes to the front with a tree of its own, has `inFront` done, then
    // closes.
    const auto openAndCloseAnother = [&](const std::function<void()>& inFront = nullptr) {
        IDocument* another = mHost.OpenDocument(path);
        ASSERT_NE(another, nullptr);
        mHost.Idle();
        EXPECT_NE(manager->getCurrentData(), tree);
        if (inFront) {
            inFront();
        }
        ASSERT_TRUE(mHost.CloseDocument(another));
        mHost.Idle();
        ASSERT_EQ(mHost.GetFrontDocument(), document);
    };
    // The placed document, renamed by the second save, reads its tree anew the first time it is
    // in front again; from then on it keeps that tree.
    openAndCloseAnother();
    tree = manager->getCurrentData();
    const auto openAndCloseAnotherKeepingTheTree = [&](const std::function<void()>& inFront =
                                                           nullptr) {
        openAndCloseAnother(inFront);
        EXPECT_EQ(manager->getCurrentData(), tree);
    };
    const auto ignoreRow = [&](int32 row) {
        ASSERT_TRUE(mTree->Click(row));
        ASSERT_TRUE(mPanel->Click(kVLRcLstToggleIgnoreButtonWidgetID));
    };
    // Gives the record S-100 another name in the data file.
    const auto renameLamp = [&](const std::string& name) {
        std::ifstream in(mFolder + "/garden.xml", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string lamp = "item-id=\"S-100\" item-name=\"Table lamp\"";
        const std::size_t at = text.find(lamp);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, lamp.size(), "item-id=\"S-100\" item-name=\"" + name + "\"");
        std::ofstream(mFolder + "/garden.xml", std::ios::binary | std::ios::trunc) << text;
    };
    const auto markWithoutStore = [&](const char* path) {
        mHost.Call([&] {
            InterfacePtr<IvlIgnoreDataUtils> ignore(UtilsBoss::QueryUtils<IvlIgnoreDataUtils>());
            ignore->ToggleFieldIgnore(FindFieldByPathText(WideString(PMString(path))));
        });
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        // Records read for the store; -1: every record of the data.
        int recordsRead;
    };
    const int everyRecord = -1;
    const Step steps[] = {
        {"the first toggle stores the marks", [&] { ignoreRow(2); }, 1},
        {"another document opened and closed",
         [&] {
             openAndCloseAnotherKeepingTheTree();
             ignoreRow(0);
         },
         1},
        {"twice, then another record",
         [&] {
             openAndCloseAnotherKeepingTheTree();
             openAndCloseAnotherKeepingTheTree();
             ignoreRow(1);
         },
         1},
        {"a mark changed without a store meanwhile",
         [&] {
             openAndCloseAnotherKeepingTheTree();
             markWithoutStore("//Garden/S-100/material");
             ignoreRow(2);
         },
         everyRecord},
        {"a whole store undone meanwhile",
         [&] {
             openAndCloseAnotherKeepingTheTree();
             ASSERT_TRUE(mHost.Undo(::GetDataBase(document)));
             ignoreRow(2);
         },
         everyRecord},
        // One record stored in each document.
        {"a record ignored in the other document as well",
         [&] {
             openAndCloseAnotherKeepingTheTree([&] { ignoreRow(1); });
             ignoreRow(0);
         },
         2},
        {"the data file changed and read again, then another document: the new tree took the "
         "document's marks",
         [&] {
             renameLamp("Desk lamp");
             mHost.Call([&] { mData->SetDataFile(PMString(mFolder + "/garden.xml")); });
             tree = manager->getCurrentData();
             openAndCloseAnotherKeepingTheTree();
             ignoreRow(1);
         },
         1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const std::size_t before = IgnoreMarksByRecord::CountRecordsRead();
        step.act();
        const std::size_t read = IgnoreMarksByRecord::CountRecordsRead() - before;
        EXPECT_EQ(read, step.recordsRead == everyRecord
                            ? kGardenListRows.size()
                            : static_cast<std::size_t>(step.recordsRead));
        EXPECT_EQ(DocumentMarks(document), TreeMarks(*manager));
    }
}
