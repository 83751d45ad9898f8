#include "config/IvlIgnoreDataUtils.h"

#include "config/DocumentIgnoreData.h"
#include "config/IgnoreMarksByRecord.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/FieldBase.h"
#include "dataengine/tf/GetIgnoreDataVisitor.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UndoHistory.h"
#include "host/core/files/WholeFile.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/StringUtils.h"
#include "host/document/IDocument.h"
#include "host/testkit/FileFaults.h"
#include "host/testkit/FileSystemCallsScope.h"
#include "host/ui/ModalInteractions.h"
#include "tests/config/LoadTestSupport.h"
#include "tests/config/SessionCommandTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kGoods = R"(<edition>
  <sale-items name="Goods">
    <sale-item item-id="G-1" item-name="Lamp">
      <property name="title" value="Lamp"/>
      <property-set name="size"><property name="width" value="10"/></property-set>
    </sale-item>
    <sale-item item-id="G-2" item-name="Chair">
      <property name="title" value="Chair"/>
    </sale-item>
    <sale-item item-id="G-3" item-name="Desk">
      <property name="title" value="Desk"/>
    </sale-item>
  </sale-items>
</edition>
)";

// The filter of both ".ign" choosers.
const host::ChooserFilter kIgnoreFilter{"Ignore File(*.ign)", 0, "ign", 0x54455854, 0x3F3F3F3F};

// A host running the plug-in with the goods data loaded for the front document (when the test
// makes one before loading), the ignore-data service and a recorder of the session data's
// protocol.
class VLIgnoreDataUtilsTest : public ::testing::Test {
protected:
    VLIgnoreDataUtilsTest() : mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn())) {}

    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        mWorkspace = mHost.QueryWorkspace();
        mData = InterfacePtr<IvlDataRecordSetContena>(mWorkspace, UseDefaultIID());
        mUtils = InterfacePtr<IvlIgnoreDataUtils>(UtilsBoss::QueryUtils<IvlIgnoreDataUtils>());
        ASSERT_NE(mData, nullptr);
        ASSERT_NE(mUtils, nullptr);
        std::filesystem::create_directories(mHost.PathOf("data"));
        WriteTestFile(mHost.PathOf("data/goods.xml"), kGoods);
    }

    void TearDown() override
    {
        mRecorder.reset();
        mUtils.reset();
        mData.reset();
        mWorkspace.reset();
        mHost.Stop();
    }

    // Loads the goods data for the front document and starts recording after the load.
    void load()
    {
        mHost.Call([&] { mData->SetDataFile(PMString(mHost.PathOf("data/goods.xml"))); });
        ASSERT_NE(manager(), nullptr);
        ASSERT_NE(manager()->getCurrentData(), nullptr);
        InterfacePtr<ISubject> subject(mWorkspace, UseDefaultIID());
        mRecorder =
            std::make_unique<host::BroadcastRecorder>(subject.get(), IID_IVLDATARECORDSETCONTENA);
    }

    TF::DataManager* manager() { return mData->GetDataManager(); }

    TF::FieldBase* node(const char* path)
    {
        TF::FieldBase* found = mData->FindFieldByPath(PMString(path));
        EXPECT_NE(found, nullptr) << path;
        return found;
    }

    // The marks of the loaded data in the form of the ignore-status text.
    std::string marks()
    {
        TF::GetIgnoreDataVisitor visitor;
        (void)manager()->accept(visitor);
        return visitor.getIgnoreText();
    }

    static std::string documentText(const IDocument* document)
    {
        InterfacePtr<IVLIgnoreData> data = QueryDocumentIgnoreData(document);
        EXPECT_NE(data, nullptr);
        return data ? StringUtils::ConvertWideStringToUTF8(data->GetIgnoreText()) : "";
    }

    // The number of kVLIgnoreDataChangedMessage broadcasts since the last call, each checked to
    // come from the ignore-data service.
    int takeIgnoreMessages()
    {
        int count = 0;
        for (const host::Broadcast& broadcast : mRecorder->GetBroadcasts()) {
            if (broadcast.mMessage == kVLIgnoreDataChangedMessage) {
                EXPECT_EQ(broadcast.mSenderClass, kUtilsBoss);
                ++count;
            }
        }
        mRecorder->Clear();
        return count;
    }

    void toggleFields(const std::vector<TF::FieldBase*>& nodes)
    {
        mHost.Call([&] { mUtils->ToggleFieldsIgnore(nodes); });
    }
    void toggleRecords(const std::vector<TF::FieldBase*>& nodes)
    {
        mHost.Call([&] { mUtils->ToggleRecordsIgnore(nodes); });
    }

    host::TestHost mHost;
    InterfacePtr<IWorkspace> mWorkspace;
    InterfacePtr<IvlDataRecordSetContena> mData;
    InterfacePtr<IvlIgnoreDataUtils> mUtils;
    std::unique_ptr<host::BroadcastRecorder> mRecorder;
};

}  // namespace

TEST_F(VLIgnoreDataUtilsTest, FieldTogglesClearUpwardsRecordTogglesOnlyDownwards)
{
    IDocument* document = mHost.NewDocument();
    load();

    toggleRecords({node("//Goods/G-1")});
    EXPECT_EQ(marks(), "##IGNORE/2.0\n//Goods/G-1\n//Goods/G-1/title[1]\n//Goods/G-1/size[1]\n"
                       "//Goods/G-1/size[1]/width[1]\n##IGNOREPASTE/2.0\n");
    EXPECT_EQ(documentText(document), marks());

    // Clearing a field clears its field set and record as well, not its siblings.
    toggleFields({node("//Goods/G-1/size/width")});
    EXPECT_EQ(marks(), "##IGNORE/2.0\n//Goods/G-1/title[1]\n##IGNOREPASTE/2.0\n");
    EXPECT_EQ(documentText(document), marks());

    // A field toggle marks the field; a record toggle of a marked record clears only the record
    // and what lies below it.
    toggleFields({node("//Goods/G-2/title")});
    toggleRecords({node("//Goods/G-2")});
    toggleRecords({node("//Goods/G-2")});
    EXPECT_EQ(marks(), "##IGNORE/2.0\n//Goods/G-1/title[1]\n##IGNOREPASTE/2.0\n");
    EXPECT_EQ(documentText(document), marks());
    EXPECT_EQ(takeIgnoreMessages(), 5);
}

TEST_F(VLIgnoreDataUtilsTest, StoringAnUnchangedTextLeavesTheDocumentCleanAndUndoRevertsTheText)
{
    IDocument* document = mHost.NewDocument();
    IDataBase* db = ::GetDataBase(document);
    load();
    toggleFields({node("//Goods/G-1/title")});
    const std::string marked = marks();
    EXPECT_EQ(host::TestHost::GetDirtyCount(db), 1);

    // Only fields are toggled by the field toggle: a record changes nothing, yet the text is
    // stored (equal, so no change of the document) and the change is announced.
    toggleFields({node("//Goods/G-1"), nullptr});
    EXPECT_EQ(marks(), marked);
    EXPECT_EQ(host::TestHost::GetDirtyCount(db), 1);
    EXPECT_EQ(takeIgnoreMessages(), 2);

    ASSERT_TRUE(mHost.Undo(db));
    EXPECT_EQ(documentText(document), "");
    ASSERT_TRUE(mHost.Redo(db));
    EXPECT_EQ(documentText(document), marked);
}

TEST_F(VLIgnoreDataUtilsTest, WithoutAFrontDocumentTogglesChangeTheDataAndAnnounceOnly)
{
    load();
    toggleFields({node("//Goods/G-2/title")});
    EXPECT_EQ(marks(), "##IGNORE/2.0\n//Goods/G-2/title[1]\n##IGNOREPASTE/2.0\n");
    EXPECT_EQ(takeIgnoreMessages(), 1);
}

TEST_F(VLIgnoreDataUtilsTest, ImportAddsTheFilesMarksAndStoresThemInTheDocument)
{
    IDocument* document = mHost.NewDocument();
    load();
    toggleFields({node("//Goods/G-2/title")});
    takeIgnoreMessages();
    const std::string file = mHost.PathOf("data/marks.ign");
    WriteTestFile(file, "##IGNORE/2.0\n//Goods/G-1/title\n//Goods/G-2/title\n//Goods/G-9\n"
                        "##IGNOREPASTE/2.0\n//Goods/G-2\n");

    mHost.QueueChooserAnswer(file);
    mHost.Call([&] { mUtils->ImportIgnoreFile(); });
    // Marks set before stay; the file's marks are added.
    const std::string expected = "##IGNORE/2.0\n//Goods/G-1/title[1]\n//Goods/G-2/title[1]\n"
                                 "##IGNOREPASTE/2.0\n//Goods/G-2\n";
    EXPECT_EQ(marks(), expected);
    EXPECT_EQ(documentText(document), expected);
    EXPECT_EQ(takeIgnoreMessages(), 1);
    const std::vector<host::ModalRecord>& shown = mHost.GetModals().GetRecords();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].mKind, host::ModalKind::kFileOpenChooser);
    EXPECT_EQ(shown[0].mFilters, std::vector<host::ChooserFilter>{kIgnoreFilter});

    // The imported marks are the document's: they survive closing and reopening it.
    const std::string saved = mHost.PathOf("data/goods.indd");
    ASSERT_TRUE(mHost.SaveDocumentAs(document, saved));
    ASSERT_TRUE(mHost.CloseDocument(document));
    IDocument* reopened = mHost.OpenDocument(saved);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(documentText(reopened), expected);
    // Data loaded for the reopened document carries its marks again.
    mHost.Call([&] { mData->ReloadData(); });
    EXPECT_EQ(manager()->getDataName(), mHost.PathOf("data/goods.xml"));
    EXPECT_EQ(marks(), expected);
    takeIgnoreMessages();

    // A cancelled chooser imports and announces nothing.
    mHost.QueueChooserCancel();
    mHost.Call([&] { mUtils->ImportIgnoreFile(); });
    EXPECT_EQ(takeIgnoreMessages(), 0);
}

TEST_F(VLIgnoreDataUtilsTest, ExportWritesTheMarksAndReportsAFileThatCannotBeWritten)
{
    mHost.NewDocument();
    load();
    toggleFields({node("//Goods/G-1/size/width")});
    const std::string file = mHost.PathOf("data/out.ign");
    mHost.QueueChooserAnswer(file);
    mHost.Call([&] { mUtils->ExportIgnoreFile(); });
    EXPECT_EQ(ReadTestFile(file),
              "##IGNORE/2.0\n//Goods/G-1/size[1]/width[1]\n##IGNOREPASTE/2.0\n");
    ASSERT_EQ(mHost.GetModals().GetRecords().size(), 1u);
    EXPECT_EQ(mHost.GetModals().GetRecords()[0].mKind, host::ModalKind::kFileSaveChooser);
    EXPECT_EQ(mHost.GetModals().GetRecords()[0].mFilters,
              std::vector<host::ChooserFilter>{kIgnoreFilter});
    mHost.GetModals().ClearRecords();

    const std::string unwritable = mHost.PathOf("data/no such folder/out.ign");
    mHost.QueueChooserAnswer(unwritable);
    mHost.Call([&] { mUtils->ExportIgnoreFile(); });
    const std::vector<host::ModalRecord>& shown = mHost.GetModals().GetRecords();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].mKind, host::ModalKind::kErrorAlert);
    // The plug-in's string table gives the key its text; the path follows as it is.
    EXPECT_EQ(shown[1].mText, "The ignore file could not be written: \"" + unwritable +
                                  "\": No such file or directory");
    mHost.GetModals().ClearRecords();

    mHost.QueueChooserCancel();
    mHost.Call([&] { mUtils->ExportIgnoreFile(); });
    EXPECT_EQ(mHost.GetModals().GetRecords().size(), 1u);
    EXPECT_EQ(takeIgnoreMessages(), 1);
}

TEST_F(VLIgnoreDataUtilsTest, AnExportThatFailsLeavesThePreviousFileAndTheAlertSaysWhy)
{
    mHost.NewDocument();
    load();
    toggleFields({node("//Goods/G-1/size/width")});
    const std::string file = mHost.PathOf("data/kept.ign");
    WriteTestFile(file, "##IGNORE/2.0\n//Goods/G-1\n##IGNOREPASTE/2.0\n");
    {
        host::FileFaults faults;
        host::FileSystemCallsScope faultsInPlace(mHost, faults);
        faults.Fail(host::FileFaults::CallKind::kWrite, "kept.ign", ENOSPC);
        EXPECT_EQ(takeIgnoreMessages(), 1);  // the marks set above
        mHost.QueueChooserAnswer(file);
        mHost.Call([&] { mUtils->ExportIgnoreFile(); });
    }

    EXPECT_EQ(ReadTestFile(file), "##IGNORE/2.0\n//Goods/G-1\n##IGNOREPASTE/2.0\n");
    EXPECT_TRUE(host::ListSavingFilesOf(file).empty());
    const std::vector<host::ModalRecord>& shown = mHost.GetModals().GetRecords();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].mKind, host::ModalKind::kErrorAlert);
    EXPECT_EQ(shown[1].mText,
              "The ignore file could not be written: \"" + file + "\": No space left on device");
    EXPECT_EQ(takeIgnoreMessages(), 0);
}

// Each toggle stores the same text a walk over the whole data gives, reading again only the
// records it changed, as long as no mark changed otherwise since the last store or since the
// data took the document's marks (a document holding none starts record by record with
// nothing); a mark changed behind its back has the whole data read once more.
TEST_F(VLIgnoreDataUtilsTest, TogglesStoreTheWholeTextReadingOnlyTheRecordsTheyChanged)
{
    IDocument* document = mHost.NewDocument();
    IDataBase* db = ::GetDataBase(document);
    load();
    struct Step {
        const char* name;
        std::function<void()> act;
        // Records read for the store; -1: every record of the data.
        int recordsRead;
    };
    const int everyRecord = -1;
    const Step steps[] = {
        {"the first toggle, the document holding no marks, reads its record alone",
         [&] { toggleRecords({node("//Goods/G-2")}); }, 1},
        {"a record marked before the marked one", [&] { toggleRecords({node("//Goods/G-1")}); }, 1},
        {"a field of each record",
         [&] {
             toggleFields({node("//Goods/G-1/size/width"), node("//Goods/G-2/title")});
         },
         2},
        {"a record cleared", [&] { toggleRecords({node("//Goods/G-2")}); }, 1},
        {"a field of the same record twice",
         [&] {
             toggleFields({node("//Goods/G-2/title"), node("//Goods/G-2/title")});
         },
         1},
        {"a mark changed without a store, then a toggle",
         [&] {
             mHost.Call([&] { mUtils->ToggleFieldIgnore(node("//Goods/G-1/title")); });
             toggleRecords({node("//Goods/G-2")});
         },
         everyRecord},
        // The step undone stored the whole text: the document holds the text before it, and
        // the data is read again to store the marks it keeps.
        {"undone: the document's text goes back, the data keeps its marks",
         [&] {
             ASSERT_TRUE(mHost.Undo(db));
             toggleRecords({node("//Goods/G-2")});
         },
         everyRecord},
        {"a record toggled after a whole store", [&] { toggleRecords({node("//Goods/G-1")}); }, 1},
        // Undo put back the first record's lines in the document: they are stored again from
        // the data with the record toggled.
        {"a toggle undone, then another record's",
         [&] {
             ASSERT_TRUE(mHost.Undo(db));
             toggleRecords({node("//Goods/G-3")});
         },
         2},
        {"another data file loaded",
         [&] {
             WriteTestFile(mHost.PathOf("data/more-goods.xml"), kGoods);
             mHost.Call([&] { mData->SetDataFile(PMString(mHost.PathOf("data/more-goods.xml"))); });
             toggleRecords({node("//Goods/G-1")});
         },
         1},
        {"a mark changed without a store after another load, then a toggle",
         [&] {
             mHost.Call([&] { mData->SetDataFile(PMString(mHost.PathOf("data/goods.xml"))); });
             mHost.Call([&] { mUtils->ToggleFieldIgnore(node("//Goods/G-3/title")); });
             toggleRecords({node("//Goods/G-2")});
         },
         everyRecord},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const std::size_t before = IgnoreMarksByRecord::CountRecordsRead();
        step.act();
        const std::size_t read = IgnoreMarksByRecord::CountRecordsRead() - before;
        EXPECT_EQ(read, step.recordsRead == everyRecord
                            ? 3u
                            : static_cast<std::size_t>(step.recordsRead));
        EXPECT_EQ(documentText(document), marks());
    }
}

// An edition of `count` records "S-1" ... of the record set "Stock", each with a title and a
// field set of one field.
static std::string stockOf(int count)
{
    std::string text = "<edition>\n  <sale-items name=\"Stock\">\n";
    for (int i = 1; i <= count; ++i) {
        const std::string id = "S-" + std::to_string(i);
        text += "    <sale-item item-id=\"" + id + "\" item-name=\"" + id + "\">\n" +
                "      <property name=\"title\" value=\"Item " + std::to_string(i) + "\"/>\n" +
                "      <property-set name=\"size\"><property name=\"width\" value=\"1\"/>" +
                "</property-set>\n    </sale-item>\n";
    }
    return text + "  </sale-items>\n</edition>\n";
}

// Toggling many records at once costs a look-up a record: a record's lines find their place
// in the document's marks by the record's set and key, without going over the other records.
TEST_F(VLIgnoreDataUtilsTest, ManyRecordsToggledAtOnceArePlacedWithoutGoingOverTheOthers)
{
    constexpr int kRecords = 300;
    IDocument* document = mHost.NewDocument();
    WriteTestFile(mHost.PathOf("data/stock.xml"), stockOf(kRecords));
    mHost.Call([&] { mData->SetDataFile(PMString(mHost.PathOf("data/stock.xml"))); });
    ASSERT_NE(manager(), nullptr);
    toggleRecords({node("//Stock/S-7")});
    std::vector<TF::FieldBase*> all;
    for (int i = kRecords; i >= 1; --i) {
        all.push_back(node(("//Stock/S-" + std::to_string(i)).c_str()));
    }

    const std::size_t readBefore = IgnoreMarksByRecord::CountRecordsRead();
    const std::size_t rankedBefore = IgnoreMarksByRecord::CountRecordsRanked();
    toggleRecords(all);
    EXPECT_EQ(IgnoreMarksByRecord::CountRecordsRead() - readBefore, std::size_t{kRecords});
    EXPECT_EQ(IgnoreMarksByRecord::CountRecordsRanked() - rankedBefore, std::size_t{kRecords});
    EXPECT_EQ(documentText(document), marks());
}

// After each change the service tells which records' marks it touched, when those are all it
// touched: not after a toggle above the records, nor after a field cleared with a record set's
// mark (every row of the set shows it), nor after an import.
TEST_F(VLIgnoreDataUtilsTest, TellsTheRecordsALastToggleTouched)
{
    (void)mHost.NewDocument();
    load();
    struct Step {
        const char* name;
        std::function<void()> act;
        bool known;
        std::vector<std::string> keys;
    };
    const Step steps[] = {
        {"a record", [&] { toggleRecords({node("//Goods/G-2")}); }, true, {"G-2"}},
        {"two fields of two records",
         [&] {
             toggleFields({node("//Goods/G-1/title"), node("//Goods/G-3/title")});
         },
         true,
         {"G-1", "G-3"}},
        {"the record set",
         [&] { toggleRecords({node("//Goods/G-1")->getParentField()}); },
         false,
         {}},
        {"a field cleared with the set's mark",
         [&] { toggleFields({node("//Goods/G-1/title")}); },
         false,
         {}},
        {"a record after", [&] { toggleRecords({node("//Goods/G-3")}); }, true, {"G-3"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        std::vector<std::string> keys;
        EXPECT_EQ(mHost.Call([&] { return mUtils->GetLastChangedRecordKeys(keys); }), step.known);
        EXPECT_EQ(keys, step.keys);
    }
}

// In a document that holds no marks, the first toggle reads and stores its record alone and
// keeps that record's lines for undo; undo gives back the document's text as it was, byte for
// byte, and redo the record's marks.
TEST_F(VLIgnoreDataUtilsTest, TheFirstToggleInADocumentWithoutMarksStoresItsRecordAlone)
{
    constexpr int kRecords = 200;
    IDocument* document = mHost.NewDocument();
    IDataBase* db = ::GetDataBase(document);
    WriteTestFile(mHost.PathOf("data/stock.xml"), stockOf(kRecords));
    mHost.Call([&] { mData->SetDataFile(PMString(mHost.PathOf("data/stock.xml"))); });
    ASSERT_NE(manager(), nullptr);
    const std::string without = documentText(document);
    const std::size_t readBefore = IgnoreMarksByRecord::CountRecordsRead();
    toggleRecords({node("//Stock/S-50")});
    EXPECT_EQ(IgnoreMarksByRecord::CountRecordsRead() - readBefore, 1u);
    const std::string marked = documentText(document);
    EXPECT_EQ(marked, marks());
    EXPECT_NE(marked.find("S-50"), std::string::npos) << marked;
    EXPECT_LT(db->GetUndoHistory().GetUndoStepBytes(0), std::size_t{1000});
    ASSERT_TRUE(mHost.Undo(db));
    EXPECT_EQ(documentText(document), without);
    ASSERT_TRUE(mHost.Redo(db));
    EXPECT_EQ(documentText(document), marked);
}

// A toggle among many marked records keeps for undo the lines of the records it changed, not
// the whole text; undo and redo give back the document's marks exactly, byte for byte, and the
// marks stored so are saved with the document and read back into data loaded for it.
TEST_F(VLIgnoreDataUtilsTest, UndoAndRedoOfAToggleGiveBackTheDocumentsMarksExactly)
{
    constexpr int kRecords = 200;
    IDocument* document = mHost.NewDocument();
    IDataBase* db = ::GetDataBase(document);
    WriteTestFile(mHost.PathOf("data/stock.xml"), stockOf(kRecords));
    mHost.Call([&] { mData->SetDataFile(PMString(mHost.PathOf("data/stock.xml"))); });
    ASSERT_NE(manager(), nullptr);
    std::vector<TF::FieldBase*> all;
    for (int i = 1; i <= kRecords; ++i) {
        all.push_back(node(("//Stock/S-" + std::to_string(i)).c_str()));
    }
    toggleRecords(all);
    const std::size_t wholeText = documentText(document).size();
    ASSERT_GT(wholeText, std::size_t{kRecords * 40});

    struct Row {
        const char* name;
        std::function<void()> toggle;
    };
    const Row rows[] = {
        {"a record cleared", [&] { toggleRecords({node("//Stock/S-50")}); }},
        {"a record marked again", [&] { toggleRecords({node("//Stock/S-50")}); }},
        {"a field cleared, with its record",
         [&] { toggleFields({node("//Stock/S-120/size/width")}); }},
        {"the first and the last record",
         [&] {
             toggleRecords({node("//Stock/S-1"), node("//Stock/S-200")});
         }},
        {"a field of a cleared record marked", [&] { toggleFields({node("//Stock/S-1/title")}); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string before = documentText(document);
        row.toggle();
        const std::string after = documentText(document);
        ASSERT_EQ(after, marks());
        ASSERT_NE(after, before);
        // What undo keeps grows with the change, not with the text.
        EXPECT_LT(db->GetUndoHistory().GetUndoStepBytes(0), wholeText / 10);
        ASSERT_TRUE(mHost.Undo(db));
        EXPECT_EQ(documentText(document), before);
        ASSERT_TRUE(mHost.Redo(db));
        EXPECT_EQ(documentText(document), after);
    }

    const std::string stored = documentText(document);
    const std::string saved = mHost.PathOf("data/stock.indd");
    ASSERT_TRUE(mHost.SaveDocumentAs(document, saved));
    ASSERT_TRUE(mHost.CloseDocument(document));
    IDocument* reopened = mHost.OpenDocument(saved);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(documentText(reopened), stored);
    mHost.Call([&] { mData->ReloadData(); });
    EXPECT_EQ(marks(), stored);
    // A toggle in the reopened document stores from the data again, and its undo gives back
    // the text it was saved with.
    toggleRecords({node("//Stock/S-3")});
    EXPECT_EQ(documentText(reopened), marks());
    ASSERT_TRUE(mHost.Undo(::GetDataBase(reopened)));
    EXPECT_EQ(documentText(reopened), stored);
}
