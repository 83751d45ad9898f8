// What the record list's rows show after the front document's data fields change: the rows in
// view are filled again over the nodes and widgets they have when the selection changes,
// without listing every record again.
#include "config/CDataRecordSetContena.h"
#include "host/testkit/GraphicsReadBack.h"
#include "host/testkit/LayoutActions.h"
#include "host/testkit/SelectionActions.h"
#include "host/testkit/TreeRobot.h"
#include "host/testkit/WidgetState.h"
#include "host/testkit/XMLActions.h"
#include "host/ui/treeview/ITreeViewController.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "tests/panels/records/RecordListTestSupport.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace recordlisttest;

namespace {

// The configuration's "OBJ_EXISTS" text colour (#A08060) and the data-only default (red).
const RGBColor kExistsColor{0xA0 / 255.0, 0x80 / 255.0, 0x60 / 255.0};
const RGBColor kDataOnlyColor{1, 0, 0};

bool sameColor(const RGBColor& a, const RGBColor& b)
{
    return std::fabs(a.mRed - b.mRed) < 1e-6 && std::fabs(a.mGreen - b.mGreen) < 1e-6 &&
           std::fabs(a.mBlue - b.mBlue) < 1e-6;
}

RGBColor rowTextColor(const host::TreeRowState& row)
{
    const host::WidgetState* name = row.Find(kTreeNodeNameWidgetID);
    EXPECT_NE(name, nullptr) << row.mName;
    return name != nullptr ? name->mColors[0].mText : RGBColor{};
}

}  // namespace

// S-100's title bound to two frames after the rows were made: a click on another row shows
// "[!]" and the colour of a record the document holds on S-100's row, in the widget the row had
// (the rows are not made anew) and with the one invalidation of the selection change.
TEST_F(RecordListTest, ASelectionChangeShowsTheDocumentsFieldsInTheRowsItKeeps)
{
    ShowGarden();
    // The document first: its coming to the front lists the records again.
    OpenLayout();
    ASSERT_TRUE(mTree->Click(0));
    ASSERT_EQ(mTree->Rows().at(1).mName, "\u25CF [ ]S-100 Table lamp");
    EXPECT_TRUE(sameColor(rowTextColor(mTree->Rows().at(1)), kDataOnlyColor));
    InterfacePtr<ITreeViewMgr> manager(mTree->GetTree(), UseDefaultIID());
    ASSERT_NE(manager, nullptr);
    std::vector<IControlView*> widgets;
    for (int32 row = 0; row < manager->GetRowCount(); ++row) {
        widgets.push_back(manager->GetRowWidget(row));
    }

    BindText("//Garden/S-100/title", "Table lamp", PMRect(10, 10, 200, 60));
    BindText("//Garden/S-100/title", "Table lamp", PMRect(10, 70, 200, 120));
    const int32 before = mTree->GetTree()->GetInvalidationCount();
    ASSERT_TRUE(mTree->Click(2));

    const std::vector<host::TreeRowState> rows = mTree->Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].mName, "\u25CF [!]S-100 Table lamp");
    EXPECT_TRUE(sameColor(rowTextColor(rows[1]), kExistsColor));
    EXPECT_EQ(rows[0].mName, "\u25CF [ ]S-300 Garden bench");
    EXPECT_TRUE(sameColor(rowTextColor(rows[0]), kDataOnlyColor));
    EXPECT_EQ(mTree->SelectedRows(), std::vector<int32>{2});
    EXPECT_EQ(mTree->GetTree()->GetInvalidationCount() - before, 1);
    for (int32 row = 0; row < manager->GetRowCount(); ++row) {
        EXPECT_EQ(manager->GetRowWidget(row), widgets.at(static_cast<std::size_t>(row))) << row;
    }
}

// A frame drawn after the bindings selects it: the rows follow the document as well, and the
// records are not listed again (the row widgets stay).
TEST_F(RecordListTest, AFrameDrawnRefillsTheRowsWithoutListingTheRecordsAgain)
{
    ShowGarden();
    // The document first: its coming to the front lists the records again.
    OpenLayout();
    ASSERT_TRUE(mTree->Click(0));
    InterfacePtr<ITreeViewMgr> manager(mTree->GetTree(), UseDefaultIID());
    ASSERT_NE(manager, nullptr);
    IControlView* lampRow = manager->GetRowWidget(1);
    BindText("//Garden/S-100/title", "Table lamp", PMRect(10, 10, 200, 60));
    BindText("//Garden/S-100/title", "Table lamp", PMRect(10, 70, 200, 120));

    const UIDRef drawn = mLayout->AddTextFrame(PMRect(10, 130, 200, 180));
    host::SelectionActions::Select(mHost, UIDList(drawn));

    EXPECT_EQ(mTree->Rows().at(1).mName, "\u25CF [!]S-100 Table lamp");
    EXPECT_EQ(manager->GetRowWidget(1), lampRow);
}

// The invalidations of the rows' name widgets, summed: filling a row again sets its name.
static int32 rowInvalidations(const host::TreeRobot& tree)
{
    int32 count = 0;
    for (const host::TreeRowState& row : tree.Rows()) {
        if (const host::WidgetState* name = row.Find(kTreeNodeNameWidgetID)) {
            count += name->mInvalidations;
        }
    }
    return count;
}

// Bindings made and undone with no selection change show in S-100's row at once: bound once,
// the colour of a record the document holds; bound twice, "[!]" as well; each undo takes its
// binding back. The rows' records, checked against no source, give their colours without any
// of their fields read, however often the rows are filled again.
TEST_F(RecordListTest, BindingsAndTheirUndoShowInTheRowsWithoutASelectionChange)
{
    ShowGarden();
    OpenLayout();
    ASSERT_TRUE(mTree->Click(0));
    IDataBase* document = mLayout->GetDataBase();
    ASSERT_NE(document, nullptr);
    host::UndoHistory& history = document->GetUndoHistory();
    // Each binding is three undo steps: the frame, its text, then its data field.
    std::vector<int32> boundAt;
    const auto bind = [&](const PMRect& bounds) {
        BindText("//Garden/S-100/title", "Table lamp", bounds);
        boundAt.push_back(history.GetUndoCount());
    };
    // Undo down to the step before the binding's data field.
    const auto undoBinding = [&](std::size_t binding) {
        while (history.GetUndoCount() >= boundAt.at(binding)) {
            ASSERT_TRUE(mHost.Undo(document));
        }
    };
    const struct {
        const char* step;
        std::function<void()> act;
        const char* row;
        RGBColor color;
    } steps[] = {
        {"first binding", [&] { bind(PMRect(10, 10, 200, 60)); }, "\u25CF [ ]S-100 Table lamp",
         kExistsColor},
        {"second binding", [&] { bind(PMRect(10, 70, 200, 120)); }, "\u25CF [!]S-100 Table lamp",
         kExistsColor},
        {"undo of the second", [&] { undoBinding(1); }, "\u25CF [ ]S-100 Table lamp", kExistsColor},
        {"undo of the first", [&] { undoBinding(0); }, "\u25CF [ ]S-100 Table lamp",
         kDataOnlyColor},
        {"redo of the first", [&] { ASSERT_TRUE(mHost.Redo(document)); },
         "\u25CF [ ]S-100 Table lamp", kExistsColor},
    };
    const auto* session = dynamic_cast<const CDataRecordSetContena*>(mData.get());
    ASSERT_NE(session, nullptr);
    const uint64 walksBefore = session->GetDescendantWalks();
    for (const auto& step : steps) {
        const std::vector<int32> selected = mTree->SelectedRows();
        step.act();
        EXPECT_EQ(session->GetDescendantWalks(), walksBefore) << step.step;
        const std::vector<host::TreeRowState> rows = mTree->Rows();
        ASSERT_EQ(rows.size(), 3u) << step.step;
        EXPECT_EQ(rows[1].mName, step.row) << step.step;
        EXPECT_TRUE(sameColor(rowTextColor(rows[1]), step.color)) << step.step;
        EXPECT_EQ(mTree->SelectedRows(), selected) << step.step;
    }
}

// Frames drawn and selected, a bound frame moved and a frame tagged with elements of no record
// change no data field of a record: the rows are not
// filled again. A binding afterwards fills them.
TEST_F(RecordListTest, FramesDrawnAndSelectedFillNoRowAgain)
{
    ShowGarden();
    OpenLayout();
    ASSERT_TRUE(mTree->Click(0));
    const UIDRef bound = BindText("//Garden/S-100/title", "Table lamp", PMRect(10, 10, 200, 60));
    ASSERT_EQ(mTree->Rows().at(1).mName, "\u25CF [ ]S-100 Table lamp");

    const int32 before = rowInvalidations(*mTree);
    const UIDRef drawn = mLayout->AddTextFrame(PMRect(10, 130, 200, 180));
    host::SelectionActions::Select(mHost, UIDList(drawn));
    const UIDRef other = mLayout->AddTextFrame(PMRect(10, 200, 200, 250));
    host::SelectionActions::Select(mHost, UIDList(other));
    EXPECT_EQ(rowInvalidations(*mTree), before);
    // Its element reads through to the frame, and reads the same after the move.
    ASSERT_EQ(host::LayoutActions::MoveBy(mHost, UIDList(bound), 5, 5), kSuccess);
    EXPECT_EQ(rowInvalidations(*mTree), before) << "the bound frame moved";
    // An element of no record over a frame, and one more inside it, change no record's fields.
    XMLReference tagged;
    ASSERT_EQ(host::XMLActions::Tag(mHost, drawn, "Note", XMLReference(), -1, tagged), kSuccess);
    XMLReference inner;
    ASSERT_EQ(host::XMLActions::AddElement(mHost, tagged, "Aside", inner), kSuccess);
    EXPECT_EQ(rowInvalidations(*mTree), before) << "a frame tagged";

    BindText("//Garden/S-100/title", "Table lamp", PMRect(10, 260, 200, 300));
    EXPECT_GT(rowInvalidations(*mTree), before);
    EXPECT_EQ(mTree->Rows().at(1).mName, "\u25CF [!]S-100 Table lamp");
}

// Rows added to the selection one at a time hand over only their keys, behind those stored;
// a selection changed by someone else meanwhile is handed over whole.
TEST_F(RecordListTest, RowsAddedToTheSelectionAppendTheirKeys)
{
    ShowGarden();
    InterfacePtr<ITreeViewController> selection =
        mPanel->Query<ITreeViewController>(kVLRcLstTreeWidgetID);
    InterfacePtr<ITreeViewMgr> manager(mTree->GetTree(), UseDefaultIID());
    ASSERT_NE(selection, nullptr);
    ASSERT_NE(manager, nullptr);
    const auto add = [&](int32 row) {
        mHost.Call([&] { selection->Select(manager->GetRowNode(row), kTrue, kTrue); });
    };
    ASSERT_TRUE(mTree->Click(1));
    add(2);
    add(0);
    EXPECT_EQ(SelectedKeys(), (std::vector<std::string>{"S-100", "S-200", "S-300"}));

    ASSERT_TRUE(mTree->Click(0));
    mHost.Call([&] { mData->SetSelectedRecords({PMString("S-100")}); });
    add(2);
    EXPECT_EQ(SelectedKeys(), (std::vector<std::string>{"S-300", "S-200"}));

    mHost.Call([&] { selection->Deselect(manager->GetRowNode(0), kTrue, kTrue); });
    EXPECT_EQ(SelectedKeys(), (std::vector<std::string>{"S-200"}));
    add(1);
    EXPECT_EQ(SelectedKeys(), (std::vector<std::string>{"S-200", "S-100"}));
}

// With "mark unlisted" on, a frame bound to a record the list leaves out gets the attribute once
// the document's selection changes, as the list's rebuild gave it before.
TEST_F(RecordListTest, AFrameBoundToAnUnlistedRecordIsMarkedAtTheNextSelection)
{
    ShowGarden();
    BindText("//Garden/S-300/title", "Garden bench", PMRect(10, 10, 200, 60));
    ASSERT_TRUE(mTree->Click(1));
    ASSERT_TRUE(mPanel->Click(kVLRcLstToggleIgnoreButtonWidgetID));
    ASSERT_TRUE(mPanel->Click(kVLRcLstIgnoreMarkBoxWidgetID));
    ASSERT_EQ(Rows().size(), 2u);
    ASSERT_TRUE(mPanel->Click(kVLRcLstMarkUnlistedBoxWidgetID));

    const UIDRef lamp = BindText("//Garden/S-100/title", "Table lamp", PMRect(10, 70, 200, 120));
    host::SelectionActions::Select(mHost, UIDList(lamp));
    EXPECT_NE(host::DescribeAttributes(lamp).find("nonprinting yes"), std::string::npos)
        << host::DescribeAttributes(lamp);
}

// The ignore toggle of a record refills its own row alone, in the widget it has (the records
// listed stay the same), and the row shows its mark; only a filter that looks at the marks has
// the records listed again, and then the ignored record's row goes.
TEST_F(RecordListTest, AnIgnoreToggleRefillsTheRowsUnlessTheFilterLooksAtTheMarks)
{
    ShowGarden();
    OpenLayout();
    InterfacePtr<ITreeViewMgr> manager(mTree->GetTree(), UseDefaultIID());
    ASSERT_NE(manager, nullptr);
    const auto rowWidgets = [&] {
        std::vector<IControlView*> widgets;
        for (int32 row = 0; row < manager->GetRowCount(); ++row) {
            widgets.push_back(manager->GetRowWidget(row));
        }
        return widgets;
    };
    // Each row's fills (its name set again), row by row.
    const auto fills = [&] {
        std::vector<int32> counts;
        for (const host::TreeRowState& row : mTree->Rows()) {
            const host::WidgetState* name = row.Find(kTreeNodeNameWidgetID);
            counts.push_back(name != nullptr ? name->mInvalidations : 0);
        }
        return counts;
    };
    ASSERT_TRUE(mTree->Click(1));
    const std::vector<IControlView*> before = rowWidgets();
    ASSERT_EQ(before.size(), 3u);

    // Only the toggled record's row is filled again.
    for (const char* shown : {"\u25CB [ ]S-100 Table lamp", "\u25CF [ ]S-100 Table lamp"}) {
        const std::vector<int32> filled = fills();
        ASSERT_TRUE(mPanel->Click(kVLRcLstToggleIgnoreButtonWidgetID));
        EXPECT_EQ(mTree->Rows().at(1).mName, shown);
        EXPECT_EQ(rowWidgets(), before);
        const std::vector<int32> after = fills();
        ASSERT_EQ(after.size(), filled.size());
        for (std::size_t row = 0; row < after.size(); ++row) {
            EXPECT_EQ(after[row] > filled[row], row == 1) << shown << ", row " << row;
        }
    }

    // Ignored records hidden: the toggle takes the lamp's row away.
    ASSERT_TRUE(mPanel->Click(kVLRcLstIgnoreMarkBoxWidgetID));
    ASSERT_EQ(mTree->Names().size(), 3u);
    ASSERT_TRUE(mTree->Click(1));
    ASSERT_TRUE(mPanel->Click(kVLRcLstToggleIgnoreButtonWidgetID));
    EXPECT_EQ(mTree->Names(), (std::vector<std::string>{"\u25CF [ ]S-300 Garden bench",
                                                        "\u25CF [ ]S-200 Swing chair, teak"}));
}

// An element of a record joining or leaving (a binding, its undo) fills again that record's row
// alone, in the widget it has; the other records' rows are not filled again.
TEST_F(RecordListTest, AnElementOfARecordChangedRefillsThatRecordsRowOnly)
{
    ShowGarden();
    OpenLayout();
    ASSERT_TRUE(mTree->Click(2));
    IDataBase* document = mLayout->GetDataBase();
    ASSERT_NE(document, nullptr);
    InterfacePtr<ITreeViewMgr> manager(mTree->GetTree(), UseDefaultIID());
    ASSERT_NE(manager, nullptr);
    const auto rowWidgets = [&] {
        std::vector<IControlView*> widgets;
        for (int32 row = 0; row < manager->GetRowCount(); ++row) {
            widgets.push_back(manager->GetRowWidget(row));
        }
        return widgets;
    };
    // Each row's fills (its name set again), row by row.
    const auto fills = [&] {
        std::vector<int32> counts;
        for (const host::TreeRowState& row : mTree->Rows()) {
            const host::WidgetState* name = row.Find(kTreeNodeNameWidgetID);
            counts.push_back(name != nullptr ? name->mInvalidations : 0);
        }
        return counts;
    };
    const std::vector<IControlView*> widgets = rowWidgets();
    ASSERT_EQ(widgets.size(), 3u);
    host::UndoHistory& history = document->GetUndoHistory();
    int32 boundAt = 0;
    const struct {
        const char* step;
        std::function<void()> act;
        std::size_t row;
        const char* shown;
    } steps[] = {
        {"S-100 bound",
         [&] { BindText("//Garden/S-100/title", "Table lamp", PMRect(10, 10, 200, 60)); }, 1,
         "\u25CF [ ]S-100 Table lamp"},
        {"S-300 bound",
         [&] { BindText("//Garden/S-300/title", "Garden bench", PMRect(10, 70, 200, 120)); }, 0,
         "\u25CF [ ]S-300 Garden bench"},
        {"S-100 bound again",
         [&] {
             BindText("//Garden/S-100/title", "Table lamp", PMRect(10, 130, 200, 180));
             boundAt = history.GetUndoCount();
         },
         1, "\u25CF [!]S-100 Table lamp"},
        {"undo of the last binding's field",
         [&] {
             // The frame drawn after it, then the binding's data field.
             while (history.GetUndoCount() >= boundAt) {
                 ASSERT_TRUE(mHost.Undo(document));
             }
         },
         1, "\u25CF [ ]S-100 Table lamp"},
    };
    for (const auto& step : steps) {
        const std::vector<int32> filled = fills();
        step.act();
        // A selection elsewhere has the list follow the document.
        const UIDRef drawn = mLayout->AddTextFrame(PMRect(300, 10, 400, 60));
        host::SelectionActions::Select(mHost, UIDList(drawn));
        EXPECT_EQ(mTree->Rows().at(step.row).mName, step.shown) << step.step;
        EXPECT_EQ(rowWidgets(), widgets) << step.step;
        const std::vector<int32> after = fills();
        ASSERT_EQ(after.size(), filled.size()) << step.step;
        for (std::size_t row = 0; row < after.size(); ++row) {
            EXPECT_EQ(after[row] > filled[row], row == step.row) << step.step << ", row " << row;
        }
    }
}

// The ignore marks of every record toggled at once refill the rows the tree has made and make
// none for the records it shows no row of: a later refill of the rows (each selection change)
// would pay for every record's row.
TEST_F(RecordListTest, AnIgnoreToggleOfEveryRecordMakesNoRowTheTreeHadNotMade)
{
    constexpr int kRecords = 300;
    std::ostringstream edition;
    edition << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<edition version=\"1.0\">\n"
               "  <sale-items name=\"Shop\">\n";
    for (int i = 1; i <= kRecords; ++i) {
        edition << "    <sale-item item-id=\"R-" << i << "\" item-name=\"Item " << i
                << "\" format-ref=\"f\"><property name=\"title\" value=\"T" << i
                << "\"/></sale-item>\n";
    }
    edition << "  </sale-items>\n  <format-def>\n    <form id=\"f\" name=\"F\"><field id=\"title\" "
               "seq=\"1\" name=\"Title\"/></form>\n  </format-def>\n</edition>\n";
    const std::string path = mHost.PathOf("many.xml");
    std::ofstream(path, std::ios::binary) << edition.str();
    ShowPanel();
    mHost.Call([&] { mData->SetDataFile(PMString(path)); });
    OpenLayout();
    InterfacePtr<IPanelControlData> made(mTree->GetTree(), UseDefaultIID());
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(mPanel->Click(kVLRcLstSelectAllButtonWidgetID));
    const int32 before = made->Length();
    ASSERT_GT(before, 0);
    ASSERT_LT(before, kRecords) << "the tree makes the rows it shows, not all of them";

    ASSERT_TRUE(mPanel->Click(kVLRcLstToggleIgnoreButtonWidgetID));
    EXPECT_EQ(made->Length(), before);
    ASSERT_TRUE(mTree->Click(0));
    EXPECT_EQ(made->Length(), before);
    // The rows it had made show the records' new marks.
    EXPECT_EQ(mTree->Rows().at(0).mName.rfind("\u25CB", 0), 0u) << mTree->Rows().at(0).mName;
}
