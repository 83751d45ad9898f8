#include "bases/vlBaseWidgetObserver.h"
#include "config/CDataRecordSetContena.h"
#include "config/IvlIgnoreDataUtils.h"
#include "host/core/ids/PaletteIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/GraphicsReadBack.h"
#include "host/testkit/LayoutActions.h"
#include "host/testkit/SelectionActions.h"
#include "host/testkit/WidgetState.h"
#include "host/ui/ModalInteractions.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/widgets/ITriStateControlData.h"
#include "panels/records/UnlistedItemMarks.h"
#include "resources/VLActions.h"
#include "tests/panels/records/RecordListTestSupport.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

using namespace recordlisttest;
using host::WidgetStateColors;

namespace {

const std::vector<std::string> kGardenRows = {
    "\u25CF [ ]S-300 Garden bench",
    "\u25CF [ ]S-100 Table lamp",
    "\u25CF [ ]S-200 Swing chair, teak",
};

// Whether `first` is broadcast and `then` follows it, `times` times over.
bool followsTimes(const std::vector<host::Broadcast>& heard, ClassID first, ClassID then, int times)
{
    int found = 0;
    bool waiting = false;
    for (const host::Broadcast& broadcast : heard) {
        if (broadcast.mMessage == first) {
            waiting = true;
        } else if (waiting && broadcast.mMessage == then) {
            waiting = false;
            ++found;
        }
    }
    return found == times;
}

bool nearly(const RGBColor& a, const RGBColor& b)
{
    return std::fabs(a.mRed - b.mRed) < 1e-6 && std::fabs(a.mGreen - b.mGreen) < 1e-6 &&
           std::fabs(a.mBlue - b.mBlue) < 1e-6;
}

const host::WidgetState& nameWidget(const host::TreeRowState& row)
{
    const host::WidgetState* name = row.Find(kTreeNodeNameWidgetID);
    EXPECT_NE(name, nullptr);
    static const host::WidgetState none;
    return name ? *name : none;
}

}  // namespace

TEST_F(RecordListTest, ChoosingTheFolderListsItsFilesAndLoadsOne)
{
    const int32 undoSteps = WorkspaceUndoCount();
    // Attached before the panel's observer, so it hears each broadcast before the panel's
    // reaction to it.
    InterfacePtr<ISubject> workspace(mHost.QueryWorkspace(), UseDefaultIID());
    host::BroadcastRecorder heard(workspace, IID_IVLDATARECORDSETCONTENA);
    ShowPanel();
    mHost.QueueChooserAnswer(mFolder);
    ASSERT_TRUE(mPanel->Click(kVLRcLstDataFolderButtonWidgetID));

    std::vector<std::string> files = mPanel->Read(kVLRcLstDataFileWidgetID).mEntries;
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"garden.csv", "garden.xml"}));
    EXPECT_TRUE(mData->IsLoaded());
    const int32 loaded = mPanel->Read(kVLRcLstDataFileWidgetID).mSelected;
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(mData->GetDataFileName().GetUTF8String(),
              mPanel->Read(kVLRcLstDataFileWidgetID).mEntries.at(0));

    heard.Clear();
    ASSERT_TRUE(mPanel->Choose(kVLRcLstDataFileWidgetID, 1 - loaded));
    ASSERT_TRUE(mPanel->Choose(kVLRcLstDataFileWidgetID, loaded));
    EXPECT_TRUE(
        followsTimes(heard.GetBroadcasts(), kVLDataFileChangedMessage, kVLDataProcessedMessage, 2))
        << heard.Describe();

    ASSERT_TRUE(mPanel->Choose(kVLRcLstDataFileWidgetID, std::string("garden.xml")));
    EXPECT_EQ(Rows(), kGardenRows);
    EXPECT_EQ(mData->GetDataFolder().GetUTF8String().empty(), false);
    EXPECT_EQ(WorkspaceUndoCount(), undoSteps);
}

TEST_F(RecordListTest, TheCheckColoursEachRowByItsStateAndMarksTwiceBoundRecords)
{
    ShowGarden();
    // S-300's title shown twice and S-100's once (the check finds both records differing: their
    // material is not shown), S-200 not at all (data only, a state the configuration gives no
    // colour).
    BindText("//Garden/S-300/title", "Garden bench", PMRect(10, 10, 200, 60));
    BindText("//Garden/S-300/title", "Garden bench", PMRect(10, 70, 200, 120));
    BindText("//Garden/S-100/title", "Desk lamp", PMRect(10, 130, 200, 180));
    ASSERT_TRUE(mPanel->Click(kVLRcLstCheckButtonWidgetID));

    const std::vector<host::TreeRowState> rows = mTree->Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].mName, "\u25CF [!]S-300 Garden bench");
    EXPECT_EQ(rows[1].mName, "\u25CF [ ]S-100 Table lamp");
    EXPECT_EQ(rows[2].mName, "\u25CF [ ]S-200 Swing chair, teak");
    const RGBColor differ{0x20 / 255.0, 0x40 / 255.0, 0xA0 / 255.0};
    const RGBColor dataOnlyDefault{1, 0, 0};
    const RGBColor expected[] = {differ, differ, dataOnlyDefault};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const WidgetStateColors& normal = nameWidget(rows[i]).mColors[0];
        EXPECT_TRUE(nearly(normal.mText, expected[i]))
            << rows[i].mName << ": " << normal.mText.mRed << ", " << normal.mText.mGreen << ", "
            << normal.mText.mBlue;
        EXPECT_EQ(normal.mBackgroundIndex, 3) << rows[i].mName;
    }

    // S-200 marked: the open circle and the grey background; S-100 with an ignored field only:
    // the open circle, the background stays.
    ASSERT_TRUE(mTree->Click(2));
    ASSERT_TRUE(mPanel->Click(kVLRcLstToggleIgnoreButtonWidgetID));
    mHost.Call([&] {
        InterfacePtr<IvlIgnoreDataUtils> ignore(UtilsBoss::QueryUtils<IvlIgnoreDataUtils>());
        ignore->ToggleFieldsIgnore(
            {FindFieldByPathText(WideString(PMString("//Garden/S-100/material")))});
    });
    const std::vector<host::TreeRowState> marked = mTree->Rows();
    ASSERT_EQ(marked.size(), 3u);
    EXPECT_EQ(marked[2].mName, "\u25CB [ ]S-200 Swing chair, teak");
    EXPECT_EQ(nameWidget(marked[2]).mColors[0].mBackgroundIndex, -1);
    EXPECT_TRUE(nearly(nameWidget(marked[2]).mColors[0].mBackground, RGBColor{0.75, 0.75, 0.75}));
    EXPECT_EQ(marked[1].mName, "\u25CB [ ]S-100 Table lamp");
    EXPECT_EQ(nameWidget(marked[1]).mColors[0].mBackgroundIndex, 3);
}

namespace {

struct FilterCase {
    const char* name;
    std::vector<WidgetID> checked;
    uint32 stateMask;
    bool pass;
    bool drop;
};

const WidgetID kFilterBoxes[] = {
    kVLRcLstFilterGroupAWidgetID,  kVLRcLstFilterGroupBWidgetID, kVLRcLstEqualBoxWidgetID,
    kVLRcLstDataOnlyBoxWidgetID,   kVLRcLstDifferBoxWidgetID,    kVLRcLstDocumentOnlyBoxWidgetID,
    kVLRcLstIgnoreMarkBoxWidgetID,
};

}  // namespace

TEST_F(RecordListTest, FilterBoxesBecomeTheFilterOptions)
{
    const FilterCase cases[] = {
        {"ignored with no state box under group A",
         {kVLRcLstFilterGroupAWidgetID, kVLRcLstIgnoreMarkBoxWidgetID},
         1 + 4 + 8,
         true,
         false},
        {"the same with group B",
         {kVLRcLstFilterGroupAWidgetID, kVLRcLstFilterGroupBWidgetID,
          kVLRcLstIgnoreMarkBoxWidgetID},
         1 + 2 + 4 + 8,
         true,
         false},
        {"group B alone keeps only the differing bit",
         {kVLRcLstFilterGroupBWidgetID, kVLRcLstEqualBoxWidgetID, kVLRcLstDifferBoxWidgetID,
          kVLRcLstDocumentOnlyBoxWidgetID},
         8,
         false,
         true},
        {"everything checked",
         std::vector<WidgetID>(std::begin(kFilterBoxes), std::end(kFilterBoxes)), 15, true, true},
    };
    ShowGarden();
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (WidgetID box : kFilterBoxes) {
            const bool on = std::find(c.checked.begin(), c.checked.end(), box) != c.checked.end();
            InterfacePtr<ITriStateControlData> state = mPanel->Query<ITriStateControlData>(box);
            mHost.Call([&] {
                state->SetState(on ? ITriStateControlData::kSelected
                                   : ITriStateControlData::kUnselected,
                                kTrue, kFalse);
            });
        }
        WithPanel([](IDataRcLstPanel& panel) { panel.ApplyFilterCheckBoxes(); });
        const RecordFilter filter = mData->GetFilter();
        EXPECT_EQ(filter.stateMask, c.stateMask);
        EXPECT_EQ(filter.passIgnoreMark, c.pass);
        EXPECT_EQ(filter.dropIgnoreMark, c.drop);
    }
}

TEST_F(RecordListTest, StoredOptionsCheckTheBoxesWhenThePanelShows)
{
    ShowGarden();
    ASSERT_TRUE(mPalettes.HidePanel(kVLDataRecordListPanelWidgetID));
    for (WidgetID box : kFilterBoxes) {
        InterfacePtr<ITriStateControlData> state = mPanel->Query<ITriStateControlData>(box);
        mHost.Call([&] { state->SetState(ITriStateControlData::kUnselected, kTrue, kFalse); });
    }
    RecordFilterOptions options;
    options.stateMask = 8;
    mHost.Call([&] { mData->SetFilterOptions(options); });
    ShowPanel();
    for (WidgetID box : kFilterBoxes) {
        EXPECT_EQ(mPanel->Read(box).mTriState, box == kVLRcLstFilterGroupBWidgetID ? 0 : 2)
            << std::hex << box.Get();
    }
}

TEST_F(RecordListTest, UncheckingIgnoredHidesAMarkedRecord)
{
    ShowGarden();
    ASSERT_TRUE(mTree->Click(2));
    ASSERT_TRUE(mPanel->Click(kVLRcLstToggleIgnoreButtonWidgetID));
    ASSERT_EQ(Rows().size(), 3u);
    ASSERT_TRUE(mPanel->Click(kVLRcLstIgnoreMarkBoxWidgetID));
    EXPECT_EQ(Rows(), (std::vector<std::string>{kGardenRows[0], kGardenRows[1]}));
}

TEST_F(RecordListTest, FindNextSelectsTheNextMatchingRowWithoutWrapping)
{
    ShowGarden();
    ASSERT_TRUE(mPanel->Click(kVLRcLstFindNextButtonWidgetID));
    EXPECT_EQ(mTree->SelectedRows(), std::vector<int32>{0});
    EXPECT_EQ(SelectedKeys(), std::vector<std::string>{"S-300"});

    ASSERT_TRUE(mPanel->Type(kVLRcLstSearchTextWidgetID, "Slate"));
    ASSERT_TRUE(mPanel->Click(kVLRcLstFindNextButtonWidgetID));
    EXPECT_EQ(mTree->SelectedRows(), std::vector<int32>{1});
    EXPECT_EQ(SelectedKeys(), std::vector<std::string>{"S-100"});

    ASSERT_TRUE(mPanel->Click(kVLRcLstFindNextButtonWidgetID));
    EXPECT_TRUE(mTree->SelectedRows().empty());
    EXPECT_TRUE(SelectedKeys().empty());
}

TEST_F(RecordListTest, SelectAllSelectsEveryRowUnlessAllAreSelected)
{
    ShowGarden();
    const std::vector<int32> all = {0, 1, 2};
    ASSERT_TRUE(mPanel->Click(kVLRcLstSelectAllButtonWidgetID));
    EXPECT_EQ(mTree->SelectedRows(), all);
    ASSERT_TRUE(mPanel->Click(kVLRcLstSelectAllButtonWidgetID));
    EXPECT_TRUE(mTree->SelectedRows().empty());
    ASSERT_TRUE(mTree->Click(1));
    ASSERT_TRUE(mPanel->Click(kVLRcLstSelectAllButtonWidgetID));
    EXPECT_EQ(mTree->SelectedRows(), all);
    EXPECT_EQ(SelectedKeys(), (std::vector<std::string>{"S-300", "S-100", "S-200"}));
}

// Every rebuild of the list invalidates the tree once; so does every change of its selection.
// Selecting records changes nothing the rows show: the list is not rebuilt for it.
TEST_F(RecordListTest, SelectAllIsOneSelectionChangeAndNoRebuild)
{
    ShowGarden();
    InterfacePtr<ISubject> workspace(mHost.QueryWorkspace(), UseDefaultIID());
    host::BroadcastRecorder heard(workspace, IID_IVLDATARECORDSETCONTENA);
    IControlView* tree = mPanel->Find(kVLRcLstTreeWidgetID);
    const int32 before = tree->GetInvalidationCount();

    ASSERT_TRUE(mPanel->Click(kVLRcLstSelectAllButtonWidgetID));

    EXPECT_EQ(mTree->SelectedRows(), (std::vector<int32>{0, 1, 2}));
    EXPECT_EQ(std::count_if(heard.GetBroadcasts().begin(), heard.GetBroadcasts().end(),
                            [](const host::Broadcast& broadcast) {
                                return broadcast.mMessage == kVLRecordSelectionChangedMessage;
                            }),
              1);
    EXPECT_EQ(tree->GetInvalidationCount() - before, 1);
    EXPECT_EQ(Rows(), kGardenRows);
}

TEST_F(RecordListTest, ChangesWithinOneActionRebuildTheListOnceWhenItEnds)
{
    ShowGarden();
    IControlView* tree = mPanel->Find(kVLRcLstTreeWidgetID);
    const int32 before = tree->GetInvalidationCount();
    int32 during = 0;
    mHost.Call([&] {
        const RecordFilter filter = mData->GetFilter();
        RecordFilterOptions options;
        options.stateMask = 0;
        mData->SetFilterOptions(options);
        mData->SetSelectedRecords({PMString("S-100")});
        mData->SetSelectedRecords({PMString("S-200")});
        options.stateMask = filter.stateMask;
        options.passIgnoreMark = filter.passIgnoreMark;
        options.dropIgnoreMark = filter.dropIgnoreMark;
        mData->SetFilterOptions(options);
        during = tree->GetInvalidationCount() - before;
    });
    EXPECT_EQ(during, 0);
    EXPECT_EQ(tree->GetInvalidationCount() - before, 1);
    EXPECT_EQ(Rows(), kGardenRows);

    // Selecting by keys (as the actions do) brings the list up to date first, then makes one
    // change of selection.
    WithPanel([&](IDataRcLstPanel& panel) {
        mData->SetSelectedRecords({});
        panel.SelectRecordsByKeys({WideString("S-200"), WideString("S-300"), WideString("none")});
    });
    EXPECT_EQ(mTree->SelectedRows(), (std::vector<int32>{2, 0}));
    EXPECT_EQ(SelectedKeys(), (std::vector<std::string>{"S-200", "S-300"}));
}

TEST_F(RecordListTest, RecordActionsNeedDataAndADocumentExceptTheIgnoreMark)
{
    ShowPanel();
    const auto stateOf = [&](ActionID action) {
        for (const host::MenuItemState& item : mPalettes.ReadMenu(kVLRecordListPanelMenu)) {
            if (item.mAction == action) {
                return item.mEnabled;
            }
        }
        ADD_FAILURE() << "no item " << std::hex << action.Get();
        return false;
    };
    const ActionID recordActions[] = {kVLPlaceRecordsActionID,      kVLUpdateRecordFieldsActionID,
                                      kVLSelectLinkedItemsActionID, kVLToggleRecordIgnoreActionID,
                                      kVLDifferenceCheckActionID,   kVLFindNextRecordActionID};
    for (ActionID action : recordActions) {
        EXPECT_FALSE(stateOf(action)) << "without data: " << std::hex << action.Get();
    }
    EXPECT_TRUE(stateOf(kVLChooseDataFolderActionID));

    mHost.QueueChooserAnswer(mFolder);
    ASSERT_TRUE(mPanel->Click(kVLRcLstDataFolderButtonWidgetID));
    ASSERT_TRUE(mTree->Click(0));
    for (ActionID action : recordActions) {
        const bool enabled =
            action == kVLToggleRecordIgnoreActionID || action == kVLFindNextRecordActionID;
        EXPECT_EQ(stateOf(action), enabled) << "no document: " << std::hex << action.Get();
    }
}

TEST_F(RecordListTest, MarkUnlistedGivesTheFramesOfHiddenRecordsTheAttribute)
{
    ShowGarden();
    const UIDRef bench = BindText("//Garden/S-300/title", "Garden bench", PMRect(10, 10, 200, 60));
    const UIDRef lamp = BindText("//Garden/S-100/title", "Table lamp", PMRect(10, 70, 200, 120));
    ASSERT_TRUE(mTree->Click(1));
    ASSERT_TRUE(mPanel->Click(kVLRcLstToggleIgnoreButtonWidgetID));
    ASSERT_TRUE(mPanel->Click(kVLRcLstIgnoreMarkBoxWidgetID));
    ASSERT_EQ(Rows().size(), 2u);

    ASSERT_TRUE(mPanel->Click(kVLRcLstMarkUnlistedBoxWidgetID));
    EXPECT_NE(host::DescribeAttributes(lamp).find("nonprinting yes"), std::string::npos)
        << host::DescribeAttributes(lamp);
    EXPECT_EQ(host::DescribeAttributes(bench).find("nonprinting yes"), std::string::npos)
        << host::DescribeAttributes(bench);

    ASSERT_TRUE(mPanel->Click(kVLRcLstMarkUnlistedBoxWidgetID));
    EXPECT_EQ(host::DescribeAttributes(lamp).find("nonprinting yes"), std::string::npos);
    EXPECT_EQ(host::DescribeAttributes(bench).find("nonprinting yes"), std::string::npos);
}

// Each toggle of the box writes the attribute of the frames whose mark changes and of no other:
// with every record listed, nothing at all (no command, no undo step).
TEST_F(RecordListTest, MarkUnlistedWritesOnlyTheFramesWhoseMarkChanges)
{
    ShowGarden();
    const UIDRef bench = BindText("//Garden/S-300/title", "Garden bench", PMRect(10, 10, 200, 60));
    const UIDRef lamp = BindText("//Garden/S-100/title", "Table lamp", PMRect(10, 70, 200, 120));
    const UIDRef chair = BindText("//Garden/S-200/title", "Swing chair", PMRect(10, 130, 200, 180));
    IDataBase* db = bench.GetDataBase();
    const auto steps = [db] { return db->GetUndoHistory().GetUndoCount(); };
    const auto marked = [&] {
        std::string names;
        for (const auto& [name, frame] :
             {std::pair<const char*, UIDRef>{"bench", bench}, {"lamp", lamp}, {"chair", chair}}) {
            if (host::DescribeAttributes(frame).find("nonprinting yes") != std::string::npos) {
                names += std::string(names.empty() ? "" : " ") + name;
            }
        }
        return names;
    };
    const auto toggleBox = [&] { ASSERT_TRUE(mPanel->Click(kVLRcLstMarkUnlistedBoxWidgetID)); };
    const auto hideIgnored = [&] { ASSERT_TRUE(mPanel->Click(kVLRcLstIgnoreMarkBoxWidgetID)); };

    struct Step {
        const char* name;
        std::function<void()> act;
        const char* marked;
        int32 undoSteps;
        // Items whose mark is read again; -1: not counted (the document changed).
        int itemsRead;
        // Records put in list order; -1: not counted (the list is rebuilt). A toggle asks which
        // records are listed, not in which order.
        int recordsSorted = 0;
        // Times the listed records are asked for: once for the list as a rebuild made it;
        // -1: not counted.
        int listedReads = -1;
    };
    const Step table[] = {
        {"on, every record listed", toggleBox, "", 0, -1, 0, 1},
        {"off, every record listed", toggleBox, "", 0, 0, 0, 0},
        {"on again", toggleBox, "", 0, 0, 0, 0},
        // The lamp (row 1) ignored, then ignored records hidden: its frame alone gets the mark.
        {"the lamp ignored and hidden",
         [&] {
             ASSERT_TRUE(mTree->Click(1));
             ASSERT_TRUE(mPanel->Click(kVLRcLstToggleIgnoreButtonWidgetID));
             hideIgnored();
         },
         "lamp", -1, -1, -1},
        {"off with the lamp hidden", toggleBox, "", 1, 0, 0, 0},
        {"on with the lamp hidden", toggleBox, "lamp", 1, 0, 0, 0},
        {"the list rebuilt, nothing changed",
         [&] { WithPanel([](IDataRcLstPanel& panel) { panel.RebuildRecordList(); }); }, "lamp", 0,
         0, -1, 1},
        {"ignored records shown again", hideIgnored, "", 1, 0, -1},
    };
    const auto* session = dynamic_cast<const CDataRecordSetContena*>(mData.get());
    ASSERT_NE(session, nullptr);
    for (const Step& step : table) {
        SCOPED_TRACE(step.name);
        const int32 before = steps();
        const std::size_t read = UnlistedItemMarks::CountItemsRead();
        const std::size_t listedReads = UnlistedItemMarks::CountListedReads();
        const uint64 sorted = session->GetSortedRecordCount();
        step.act();
        if (step.listedReads >= 0) {
            EXPECT_EQ(UnlistedItemMarks::CountListedReads() - listedReads,
                      static_cast<std::size_t>(step.listedReads));
        }
        if (step.recordsSorted >= 0) {
            EXPECT_EQ(session->GetSortedRecordCount() - sorted,
                      static_cast<uint64>(step.recordsSorted));
        }
        EXPECT_EQ(marked(), step.marked);
        if (step.undoSteps >= 0) {
            EXPECT_EQ(steps() - before, step.undoSteps);
        }
        if (step.itemsRead >= 0) {
            EXPECT_EQ(UnlistedItemMarks::CountItemsRead() - read,
                      static_cast<std::size_t>(step.itemsRead));
        }
    }
}

// With "Mark unlisted" on, an edit of the document's data fields reads again the data fields
// of the records the edit changed, not those of the whole document, and marks what it bound;
// the marks read again are those of the items the edit changed, not every item's.
TEST_F(RecordListTest, MarkUnlistedReadsOnlyTheFieldsOfTheRecordsAnEditChanged)
{
    ShowGarden();
    const UIDRef bench = BindText("//Garden/S-300/title", "Garden bench", PMRect(10, 10, 200, 60));
    const UIDRef lamp = BindText("//Garden/S-100/title", "Table lamp", PMRect(10, 70, 200, 120));
    const UIDRef chair = BindText("//Garden/S-200/title", "Swing chair", PMRect(10, 130, 200, 180));
    UIDRef lampMaterial;
    UIDRef chairMaterial;
    // The lamp (row 1) ignored and ignored records hidden.
    ASSERT_TRUE(mTree->Click(1));
    ASSERT_TRUE(mPanel->Click(kVLRcLstToggleIgnoreButtonWidgetID));
    ASSERT_TRUE(mPanel->Click(kVLRcLstIgnoreMarkBoxWidgetID));
    const auto marked = [&] {
        std::string names;
        for (const auto& [name, frame] : {std::pair<const char*, const UIDRef*>{"bench", &bench},
                                          {"lamp", &lamp},
                                          {"chair", &chair},
                                          {"lamp material", &lampMaterial},
                                          {"chair material", &chairMaterial}}) {
            if (frame->GetDataBase() != nullptr &&
                host::DescribeAttributes(*frame).find("nonprinting yes") != std::string::npos) {
                names += std::string(names.empty() ? "" : ", ") + name;
            }
        }
        return names;
    };

    struct Step {
        const char* name;
        std::function<void()> act;
        const char* marked;
        // Data-field elements read for their page items.
        std::size_t elementsRead;
        // Page items whose mark is read.
        std::size_t itemsRead;
    };
    // A frame moved (no data field changes), then the list rebuilt, which marks again.
    const auto moveFrameAndRebuild = [&](const UIDRef& frame) {
        ASSERT_EQ(host::LayoutActions::MoveBy(mHost, UIDList(frame), 5, 0), kSuccess);
        WithPanel([](IDataRcLstPanel& panel) { panel.RebuildRecordList(); });
    };
    const Step table[] = {
        // Every element of the structure: the root, the three stories and their three fields;
        // every frame's mark, once for its story and once for its field.
        {"on: the whole document read",
         [&] { ASSERT_TRUE(mPanel->Click(kVLRcLstMarkUnlistedBoxWidgetID)); }, "lamp", 7, 6},
        // The chair's frames: the one it had, the one bound.
        {"a frame bound to a listed record: its record's fields",
         [&] {
             chairMaterial =
                 BindText("//Garden/S-200/material", "Teak", PMRect(210, 130, 300, 180));
         },
         "lamp", 2, 2},
        {"a frame bound to the hidden record: its record's fields, the frame marked",
         [&] {
             lampMaterial = BindText("//Garden/S-100/material", "Slate", PMRect(210, 70, 300, 120));
         },
         "lamp, lamp material", 2, 2},
        {"a selection change: nothing read", [&] { ASSERT_TRUE(mTree->Click(0)); },
         "lamp, lamp material", 0, 0},
        {"a frame moved: its mark alone", [&] { moveFrameAndRebuild(bench); },
         "lamp, lamp material", 0, 1},
        {"a marked frame moved: its mark alone, still marked",
         [&] { moveFrameAndRebuild(lampMaterial); }, "lamp, lamp material", 0, 1},
    };
    for (const Step& step : table) {
        SCOPED_TRACE(step.name);
        const std::size_t elements = UnlistedItemMarks::CountElementsRead();
        const std::size_t items = UnlistedItemMarks::CountItemsRead();
        step.act();
        mHost.Idle();
        EXPECT_EQ(marked(), step.marked);
        EXPECT_EQ(UnlistedItemMarks::CountElementsRead() - elements, step.elementsRead);
        EXPECT_EQ(UnlistedItemMarks::CountItemsRead() - items, step.itemsRead);
    }
}

// A frame deleted while the marks are on takes its story's items out of what is marked: the
// marks of frames bound afterwards still come, and the deleted frame is never written to.
TEST_F(RecordListTest, MarkUnlistedForgetsTheItemsOfADeletedFrame)
{
    ShowGarden();
    UIDRef bench = BindText("//Garden/S-300/title", "Garden bench", PMRect(10, 10, 200, 60));
    const UIDRef lamp = BindText("//Garden/S-100/title", "Table lamp", PMRect(10, 70, 200, 120));
    UIDRef lampMaterial;
    // The lamp (row 1) ignored and ignored records hidden, then the marks on.
    ASSERT_TRUE(mTree->Click(1));
    ASSERT_TRUE(mPanel->Click(kVLRcLstToggleIgnoreButtonWidgetID));
    ASSERT_TRUE(mPanel->Click(kVLRcLstIgnoreMarkBoxWidgetID));
    ASSERT_TRUE(mPanel->Click(kVLRcLstMarkUnlistedBoxWidgetID));
    mHost.Idle();
    const auto marked = [&] {
        std::string names;
        for (const auto& [name, frame] : {std::pair<const char*, const UIDRef*>{"bench", &bench},
                                          {"lamp", &lamp},
                                          {"lamp material", &lampMaterial}}) {
            if (frame->GetDataBase() != nullptr &&
                host::DescribeAttributes(*frame).find("nonprinting yes") != std::string::npos) {
                names += std::string(names.empty() ? "" : ", ") + name;
            }
        }
        return names;
    };
    ASSERT_EQ(marked(), "lamp");

    struct Step {
        const char* name;
        std::function<void()> act;
        const char* marked;
    };
    const Step table[] = {
        {"the bench's frame deleted",
         [&] {
             ASSERT_EQ(host::LayoutActions::Delete(mHost, UIDList(bench)), kSuccess);
             bench = UIDRef::gNull;
         },
         "lamp"},
        {"a frame bound to the hidden record afterwards is marked",
         [&] {
             lampMaterial = BindText("//Garden/S-100/material", "Slate", PMRect(210, 70, 300, 120));
         },
         "lamp, lamp material"},
    };
    for (const Step& step : table) {
        SCOPED_TRACE(step.name);
        const std::size_t problems = mHost.GetHost().GetProblems().size();
        step.act();
        mHost.Idle();
        EXPECT_EQ(marked(), step.marked);
        EXPECT_EQ(mHost.GetHost().GetProblems().size(), problems);
    }
}

TEST_F(RecordListTest, ThePanelKeepsItsSizeLimitsOverARestart)
{
    ShowPanel();
    EXPECT_EQ(mPalettes.ResizePanel(kVLDataRecordListPanelWidgetID, PMPoint(200, 350)).Y(), 338);
    EXPECT_EQ(mPalettes.ResizePanel(kVLDataRecordListPanelWidgetID, PMPoint(200, 290)).Y(), 298);
    const PMPoint size = mPalettes.ResizePanel(kVLDataRecordListPanelWidgetID, PMPoint(150, 318));
    EXPECT_EQ(size, PMPoint(180, 318));
    mTree.reset();
    mPanel.reset();
    mData.reset();
    ASSERT_TRUE(mHost.Restart());
    InterfacePtr<IControlView> panel = mPalettes.QueryPanel(kVLDataRecordListPanelWidgetID);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetFrame().Width(), 180);
    EXPECT_EQ(panel->GetFrame().Height(), 318);
    EXPECT_TRUE(mPalettes.IsPanelShown(kVLDataRecordListPanelWidgetID));
}

// The records a hidden panel showed go with the next data file; its selecting actions must not
// reach them.
TEST_F(RecordListTest, AHiddenPanelSelectsNothingAfterTheDataChanged)
{
    ShowGarden();
    const UIDRef bench = BindText("//Garden/S-300/title", "Garden bench", PMRect(10, 10, 200, 60));
    ASSERT_TRUE(mTree->Click(0));
    ASSERT_TRUE(mPalettes.HidePanel(kVLDataRecordListPanelWidgetID));

    mHost.QueueChooserAnswer(mFolder + "/garden.csv");
    mHost.Call([&] { CvlBaseWidgetObserver::DoAction(kVLOpenDataFileActionID); });
    ASSERT_EQ(mData->GetDataFileName().GetUTF8String(), "garden.csv");
    host::SelectionActions::Select(mHost, UIDList(bench));
    for (ActionID action : {kVLSelectRecordsOfSelectionActionID, kVLFindNextRecordActionID,
                            kVLToggleSelectAllRecordsActionID}) {
        mHost.Call([&] { CvlBaseWidgetObserver::DoAction(action); });
        InterfacePtr<ITreeViewController> selection =
            mPanel->Query<ITreeViewController>(kVLRcLstTreeWidgetID);
        EXPECT_EQ(selection->CountSelected(), 0) << std::hex << action.Get();
    }

    ShowPanel();
    EXPECT_EQ(Rows().size(), 3u);
}

namespace {

// Everything the rows show: each row's text, selection and frame, and every widget in it with
// its colours.
std::string describeRows(const std::vector<host::TreeRowState>& rows)
{
    std::ostringstream out;
    for (const host::TreeRowState& row : rows) {
        out << row.mName << (row.mSelected ? " selected " : " ") << row.mFrame << "\n";
        for (const host::WidgetState& widget : row.mWidgets) {
            out << "  " << host::DescribeWidgetState(widget);
            for (int state = 0; widget.mHasColors && state < 2; ++state) {
                const WidgetStateColors& colors = widget.mColors[state];
                out << " | text " << colors.mTextIndex << " " << colors.mText.mRed << " "
                    << colors.mText.mGreen << " " << colors.mText.mBlue << " background "
                    << colors.mBackgroundIndex << " " << colors.mBackground.mRed << " "
                    << colors.mBackground.mGreen << " " << colors.mBackground.mBlue;
            }
            out << "\n";
        }
    }
    return out.str();
}

}  // namespace

// The changes that keep the listed records (the check, an ignore mark, a reload of the same
// data) make the rows' widgets anew over the nodes they had: the rows must show what a walk over
// every record shows, their colours and selection included, after one invalidation.
TEST_F(RecordListTest, RowsOfTheSameRecordsShowWhatAWalkOverEveryRecordShows)
{
    ShowGarden();
    BindText("//Garden/S-300/title", "Garden bench", PMRect(10, 10, 200, 60));
    BindText("//Garden/S-100/title", "Desk lamp", PMRect(10, 70, 200, 120));
    ASSERT_TRUE(mTree->Click(1));
    struct Change {
        const char* name;
        std::function<bool()> make;
        // Whether the rows are made anew (one invalidation of the tree) or, as for an ignore
        // mark the filter does not look at, filled again in the widgets they have.
        bool remade;
    };
    const Change changes[] = {
        {"the check", [&] { return mPanel->Click(kVLRcLstCheckButtonWidgetID); }, true},
        {"an ignore mark", [&] { return mPanel->Click(kVLRcLstToggleIgnoreButtonWidgetID); },
         false},
        {"the same data reloaded",
         [&] {
             mHost.Call([&] { mData->ReloadData(); });
             return true;
         },
         true},
        {"the ignore mark taken back",
         [&] { return mPanel->Click(kVLRcLstToggleIgnoreButtonWidgetID); }, false},
    };
    IControlView* tree = mPanel->Find(kVLRcLstTreeWidgetID);
    InterfacePtr<ITreeViewMgr> manager(tree, UseDefaultIID());
    ASSERT_NE(manager, nullptr);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const int32 before = tree->GetInvalidationCount();
        std::vector<IControlView*> widgets;
        for (int32 row = 0; row < manager->GetRowCount(); ++row) {
            widgets.push_back(manager->GetRowWidget(row));
        }
        ASSERT_TRUE(change.make());
        EXPECT_EQ(tree->GetInvalidationCount() - before, change.remade ? 1 : 0);
        if (!change.remade) {
            for (int32 row = 0; row < manager->GetRowCount(); ++row) {
                EXPECT_EQ(manager->GetRowWidget(row), widgets.at(static_cast<std::size_t>(row)));
            }
        }
        const std::string kept = describeRows(mTree->Rows());
        EXPECT_EQ(mTree->SelectedRows(), std::vector<int32>{1});
        mHost.Call([&] {
            manager->ClearTree(kFalse);
            manager->ChangeRoot(kTrue);
        });
        EXPECT_EQ(describeRows(mTree->Rows()), kept);
    }
}

// A data file named by its path (session-data FILE) is the only file loaded, also with the record
// list shown: the list, filled for the new folder, finds that file chosen and loads none of its
// own. The folder's first data file is broken, so loading it would be told in alerts.
TEST_F(RecordListTest, ADataFileNamedByItsPathIsTheOnlyFileLoadedWithThePanelShown)
{
    ShowPanel();
    const std::string folder = mHost.PathOf("two");
    std::filesystem::create_directories(folder);
    for (const char* name : {"one.xml", "two.xml"}) {
        std::filesystem::copy_file(FixturePath("garden.xml"), folder + "/" + name);
    }
    // The order the folder lists them in (the session data lists the folder the same way).
    const std::string first = std::filesystem::directory_iterator(folder)->path().string();
    const std::string named = first == folder + "/one.xml" ? "two.xml" : "one.xml";
    std::ofstream(first, std::ios::trunc) << "<edition><sale-items";
    InterfacePtr<ISubject> workspace(mHost.QueryWorkspace(), UseDefaultIID());
    host::BroadcastRecorder heard(workspace, IID_IVLDATARECORDSETCONTENA);
    const std::size_t modalsBefore = mHost.GetModals().GetRecords().size();

    mHost.Call([&] { mData->SetDataFile(PMString((folder + "/" + named).c_str())); });

    EXPECT_EQ(mHost.GetModals().GetRecords().size(), modalsBefore) << mHost.GetModals().Describe();
    EXPECT_EQ(mData->GetDataFileName().GetUTF8String(), named);
    EXPECT_FALSE(mData->GetLoadFailure().isFailure()) << mData->GetLoadFailure();
    const host::WidgetState list = mPanel->Read(kVLRcLstDataFileWidgetID);
    ASSERT_GE(list.mSelected, 0);
    EXPECT_EQ(list.mEntries.at(static_cast<std::size_t>(list.mSelected)), named);
    const std::vector<host::Broadcast>& broadcasts = heard.GetBroadcasts();
    EXPECT_EQ(std::count_if(broadcasts.begin(), broadcasts.end(),
                            [](const host::Broadcast& broadcast) {
                                return broadcast.mMessage == kVLDataFileChangedMessage;
                            }),
              1)
        << heard.Describe();
}

// A folder chosen without a file: the list loads the folder's first data file by itself, and a
// failure to load it names that file as the list's choice, which the user never named.
TEST_F(RecordListTest, AFirstFileTheListChoosesByItselfIsNamedAsItsChoice)
{
    ShowPanel();
    const std::string folder = mHost.PathOf("broken-first");
    std::filesystem::create_directories(folder);
    for (const char* name : {"one.xml", "two.xml"}) {
        std::ofstream(folder + "/" + name) << "<edition><sale-items";
    }
    // The order the folder lists them in (the session data lists the folder the same way).
    const std::string first = std::filesystem::directory_iterator(folder)->path().string();
    const std::size_t modalsBefore = mHost.GetModals().GetRecords().size();
    mHost.QueueChooserAnswer(folder);
    ASSERT_TRUE(mPanel->Click(kVLRcLstDataFolderButtonWidgetID));

    const std::vector<host::ModalRecord>& modals = mHost.GetModals().GetRecords();
    std::vector<std::string> alerts;
    for (std::size_t i = modalsBefore; i < modals.size(); ++i) {
        if (modals[i].mKind == host::ModalKind::kWarningAlert) {
            alerts.push_back(modals[i].mText);
        }
    }
    // Said in every alert (the load's alert is shown twice today, a fault of its own).
    ASSERT_FALSE(alerts.empty()) << mHost.GetModals().Describe();
    for (const std::string& alert : alerts) {
        EXPECT_NE(
            alert.find(": the record list's first data file of the folder, \"" + first + "\""),
            std::string::npos)
            << alert;
    }
}
