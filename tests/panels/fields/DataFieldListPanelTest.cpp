#include "common/VLDocumentHelpers.h"
#include "config/IVLIgnoreFieldMapData.h"
#include "config/IvlIgnoreDataUtils.h"
#include "dataengine/tf/FieldBase.h"
#include "host/testkit/TableActions.h"
#include "host/testkit/WidgetState.h"
#include "host/ui/treeview/ITreeViewController.h"
#include "host/ui/widgets/IWidgetColorData.h"
#include "tests/panels/fields/DataFieldListTestSupport.h"

#include <algorithm>
#include <cmath>
#include <fstream>

using namespace fieldlisttest;

namespace {

bool nearly(const RGBColor& a, const RGBColor& b)
{
    return std::fabs(a.mRed - b.mRed) < 1e-6 && std::fabs(a.mGreen - b.mGreen) < 1e-6 &&
           std::fabs(a.mBlue - b.mBlue) < 1e-6;
}

const host::WidgetStateColors& normalColors(const host::TreeRowState& row)
{
    const host::WidgetState* name = row.Find(kTreeNodeNameWidgetID);
    EXPECT_NE(name, nullptr) << row.mName;
    static const host::WidgetState none;
    return (name ? *name : none).mColors[0];
}

}  // namespace

TEST_F(DataFieldListTest, OneSelectedRecordShowsItsFieldsWithTheFirstLevelExpanded)
{
    EXPECT_TRUE(FieldRows().empty());
    ASSERT_TRUE(mTree->Click(0));
    EXPECT_EQ(FieldRows(), kLampRows) << mFields->Dump();
    const std::vector<host::TreeRowState> rows = mFields->Rows();
    ASSERT_EQ(rows.size(), kLampRows.size());
    EXPECT_EQ(rows[2].mDepth, 1);
    EXPECT_TRUE(rows[1].mExpanded);

    ASSERT_TRUE(mTree->ShiftClick(1));
    EXPECT_TRUE(FieldRows().empty()) << "two records";
    ASSERT_TRUE(mTree->ShiftClick(1));
    EXPECT_EQ(FieldRows(), kLampRows);
    ASSERT_TRUE(mTree->ShiftClick(0));
    EXPECT_TRUE(FieldRows().empty()) << "no record";
}

// A frame drawn and selected concerns the list only while it shows a record (the marks of its
// rows follow the document): with two records selected, or none, the list does nothing.
TEST_F(DataFieldListTest, LayoutSelectionsRebuildTheListOnlyWhileItShowsARecord)
{
    IControlView* tree = mFieldPanel->Find(kVLDtFldLstTreeWidgetID);
    int32 frames = 0;
    const auto invalidationsOfAFrame = [&] {
        const int32 before = tree->GetInvalidationCount();
        const PMReal left = 10 + 30 * frames++;
        SelectItems({AddFrame(PMRect(left, 10, left + 20, 30))});
        return tree->GetInvalidationCount() - before;
    };
    ASSERT_TRUE(mTree->Click(0));
    ASSERT_EQ(FieldRows(), kLampRows);
    EXPECT_GT(invalidationsOfAFrame(), 0) << "one record";
    ASSERT_TRUE(mTree->ShiftClick(1));
    ASSERT_TRUE(FieldRows().empty());
    EXPECT_EQ(invalidationsOfAFrame(), 0) << "two records";
    ASSERT_TRUE(mTree->ShiftClick(0));
    ASSERT_TRUE(mTree->ShiftClick(1));
    ASSERT_TRUE(FieldRows().empty());
    EXPECT_EQ(invalidationsOfAFrame(), 0) << "no record";
}

// Changes of the session data within one action leave the rows as they are until it ends; then
// the list is rebuilt once, for the last of them.
TEST_F(DataFieldListTest, ChangesWithinOneActionRebuildTheListOnceWhenItEnds)
{
    ASSERT_TRUE(mTree->Click(0));
    ASSERT_EQ(FieldRows(), kLampRows);
    IControlView* tree = mFieldPanel->Find(kVLDtFldLstTreeWidgetID);
    const auto invalidationsOf = [&](const std::vector<std::vector<std::string>>& selections) {
        const int32 before = tree->GetInvalidationCount();
        int32 during = -1;
        mHost.Call([&] {
            for (const std::vector<std::string>& keys : selections) {
                std::vector<PMString> records;
                for (const std::string& key : keys) {
                    records.emplace_back(key.c_str());
                }
                mData->SetSelectedRecords(records);
            }
            during = tree->GetInvalidationCount() - before;
        });
        EXPECT_EQ(during, 0);
        return tree->GetInvalidationCount() - before;
    };
    const int32 oneRebuild = invalidationsOf({{}});
    EXPECT_GT(oneRebuild, 0);
    EXPECT_TRUE(FieldRows().empty());
    EXPECT_EQ(invalidationsOf({{"A-200"}, {"A-100", "A-200"}, {"A-100"}}), oneRebuild);
    EXPECT_EQ(FieldRows(), kLampRows) << mFields->Dump();
}

TEST_F(DataFieldListTest, ThePanelsHeightIsWholeRowsAboveItsMinimum)
{
    struct Case {
        PMPoint proposed;
        PMPoint given;
    } const cases[] = {
        {PMPoint(200, 175), PMPoint(200, 160)},
        {PMPoint(200, 99), PMPoint(200, 100)},
        {PMPoint(150, 240), PMPoint(180, 240)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mPalettes.ResizePanel(kVLDataFieldListPanelWidgetID, c.proposed), c.given)
            << c.proposed.X() << " x " << c.proposed.Y();
    }
}

TEST_F(DataFieldListTest, ApplyWritesTheSelectedFieldIntoTheSelectedFramesField)
{
    ASSERT_TRUE(mTree->Click(0));
    // A frame showing A-200's price takes A-100's.
    const UIDRef frame = BindText("//Lights/A-200/price", "12900", PMRect(10, 10, 200, 60));
    SelectItems({frame});
    ASSERT_TRUE(mFields->Click(FieldRow("Price : 4980")));
    ASSERT_TRUE(mFieldPanel->Click(kVLDtFldLstApplyButtonWidgetID));
    EXPECT_EQ(StoryText(frame), "[vl-field-price|4980]");
}

TEST_F(DataFieldListTest, ADoubleClickOnASetsRowBindsNothingAndReachesTheRowsHandler)
{
    ASSERT_TRUE(mTree->Click(0));
    const UIDRef frame = BindText("//Lights/A-200/details/width", "300", PMRect(10, 10, 200, 60));
    SelectItems({frame});
    // The row's ordinary handler collapses the set, then expands it again.
    ASSERT_TRUE(mFields->DoubleClick(FieldRow(" Details")));
    EXPECT_EQ(FieldRows().size(), kLampRows.size() - 1);
    ASSERT_TRUE(mFields->DoubleClick(FieldRow(" Details")));
    EXPECT_EQ(FieldRows(), kLampRows);
    EXPECT_EQ(StoryText(frame), "[vl-field-width|300]");
    // A field's row binds its field.
    ASSERT_TRUE(mFields->DoubleClick(FieldRow("Width : 180 mm")));
    EXPECT_EQ(StoryText(frame), "[vl-field-width|180]");
}

TEST_F(DataFieldListTest, NextPlaceWalksThePlacesOfTheFieldThenStartsOver)
{
    ASSERT_TRUE(mTree->Click(0));
    std::vector<std::string> places;
    std::vector<UIDRef> frames;
    for (int i = 0; i < 3; ++i) {
        const UIDRef frame =
            BindText("//Lights/A-100/price", "4980", PMRect(10, 10 + 60 * i, 200, 60 + 60 * i));
        frames.push_back(frame);
        places.push_back(std::to_string(host::TextActions::StoryOf(frame).GetUID().Get()) +
                         " [1, 5)");
    }
    ASSERT_TRUE(mFields->Click(FieldRow("Price : 4980")));
    const std::vector<std::string> expected = {places[0], places[1], places[2], "nothing",
                                               places[0]};
    for (std::size_t press = 0; press < expected.size(); ++press) {
        ASSERT_TRUE(mFieldPanel->Click(kVLDtFldLstNextPlaceButtonWidgetID));
        EXPECT_EQ(SelectedText(), expected[press]) << "press " << press + 1;
    }

    // The three texts edited: update writes the data value into all three.
    for (const UIDRef& frame : frames) {
        ASSERT_EQ(host::TextActions::Type(mHost, host::TextActions::StoryOf(frame), 1, "old "),
                  kSuccess);
        ASSERT_EQ(StoryText(frame), "[vl-field-price|old 4980]");
    }
    ASSERT_TRUE(mFieldPanel->Click(kVLDtFldLstUpdateButtonWidgetID));
    for (const UIDRef& frame : frames) {
        EXPECT_EQ(StoryText(frame), "[vl-field-price|4980]");
    }
}

TEST_F(DataFieldListTest, NextPlaceAndUpdateReachAFieldInATableCellLikeAnyTextField)
{
    ASSERT_TRUE(mTree->Click(0));
    const UIDRef plain = BindText("//Lights/A-100/price", "4980", PMRect(10, 10, 200, 60));
    // "Sizes", then a table of one row whose second cell shows the price: "Sizes{\u00A64980}".
    const UIDRef frame = AddFrame(PMRect(10, 70, 210, 170), "Sizes");
    const UIDRef story = host::TextActions::StoryOf(frame);
    UIDRef table;
    ASSERT_EQ(host::TableActions::Insert(mHost, story, -1, 1, 2, &table), kSuccess);
    ASSERT_EQ(host::TableActions::TypeInCell(mHost, table, 0, 1, "4980"), kSuccess);
    TF::Field* price = FieldAt("//Lights/A-100/price");
    ASSERT_EQ(mHost.Call([&] {
        InterfacePtr<IVLDataFieldCommands> cmds(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
        return cmds->CreateTextElement(InDesign::TextRange(story, 7, 4), WideString(),
                                       GetFormatOfField(price), price, nullptr);
    }),
              kSuccess);
    ASSERT_EQ(StoryText(frame), "Sizes{\u00A6[vl-field-price|4980]}");

    ASSERT_TRUE(mFields->Click(FieldRow("Price : 4980")));
    const std::string first = std::to_string(host::TextActions::StoryOf(plain).GetUID().Get());
    const std::string inCell = std::to_string(story.GetUID().Get()) + " [8, 12)";
    // Both places, each once, then nothing (in the order the field's places are kept).
    std::vector<std::string> expected = {first + " [1, 5)", inCell};
    std::vector<std::string> seen;
    for (std::size_t press = 0; press < expected.size(); ++press) {
        ASSERT_TRUE(mFieldPanel->Click(kVLDtFldLstNextPlaceButtonWidgetID));
        seen.push_back(SelectedText());
    }
    std::sort(seen.begin(), seen.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(seen, expected);
    ASSERT_TRUE(mFieldPanel->Click(kVLDtFldLstNextPlaceButtonWidgetID));
    EXPECT_EQ(SelectedText(), "nothing");
    ASSERT_EQ(host::TextActions::Type(mHost, story, 8, "old "), kSuccess);
    ASSERT_TRUE(mFieldPanel->Click(kVLDtFldLstUpdateButtonWidgetID));
    EXPECT_EQ(StoryText(frame), "Sizes{\u00A6[vl-field-price|4980]}");
}

// The step-through is the session's: a new session walks a field's places from the first, even
// after the last one stopped part-way along a field of the same path.
TEST_F(DataFieldListTest, NextPlaceStartsFromTheFirstPlaceInEachSession)
{
    for (int session = 0; session < 2; ++session) {
        SCOPED_TRACE("session " + std::to_string(session));
        if (session > 0) {
            StartNewSession();
        }
        ASSERT_TRUE(mTree->Click(0));
        const UIDRef first = BindText("//Lights/A-100/price", "4980", PMRect(10, 10, 200, 60));
        (void)BindText("//Lights/A-100/price", "4980", PMRect(10, 70, 200, 120));
        ASSERT_TRUE(mFields->Click(FieldRow("Price : 4980")));
        ASSERT_TRUE(mFieldPanel->Click(kVLDtFldLstNextPlaceButtonWidgetID));
        EXPECT_EQ(SelectedText(),
                  std::to_string(host::TextActions::StoryOf(first).GetUID().Get()) + " [1, 5)");
    }
}

TEST_F(DataFieldListTest, ShowSelectionDataSelectsTheRecordsAndOfOneRecordItsFields)
{
    const UIDRef price = BindText("//Lights/A-100/price", "4980", PMRect(10, 10, 200, 60));
    const UIDRef width = BindText("//Lights/A-100/details/width", "180", PMRect(10, 70, 200, 120));
    const UIDRef other = BindText("//Lights/A-200/price", "12900", PMRect(10, 130, 200, 180));

    SelectItems({price, width});
    ASSERT_TRUE(mFieldPanel->Click(kVLDtFldLstShowSelectionButtonWidgetID));
    EXPECT_EQ(SelectedKeys(), (std::vector<std::string>{"A-100"}));
    std::vector<std::string> selected;
    for (int32 row : mFields->SelectedRows()) {
        selected.push_back(FieldRows().at(static_cast<std::size_t>(row)));
    }
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, (std::vector<std::string>{"[ ] Price : 4980", "[ ] Width : 180 mm"}))
        << mFields->Dump();

    SelectItems({price, other});
    ASSERT_TRUE(mFieldPanel->Click(kVLDtFldLstShowSelectionButtonWidgetID));
    EXPECT_EQ(SelectedKeys(), (std::vector<std::string>{"A-100", "A-200"}));
    EXPECT_TRUE(mFields->SelectedRows().empty());
}

// The grouping of bound fields was cleared by the record list's rebuild only; this list's
// rebuild clears it too, so its marks follow the document while the record list is closed.
TEST_F(DataFieldListTest, MarksFollowTheFrontDocumentWithTheRecordListClosed)
{
    ASSERT_TRUE(mTree->Click(0));
    BindText("//Lights/A-100/price", "4980", PMRect(10, 10, 200, 60));
    ASSERT_TRUE(mFields->Click(FieldRow("Price : 4980")));
    ASSERT_EQ(FieldRows().front(), "[ ] Price : 4980");
    ASSERT_TRUE(mPalettes.HidePanel(kVLDataRecordListPanelWidgetID));

    BindText("//Lights/A-100/price", "4980", PMRect(10, 70, 200, 120));
    ASSERT_TRUE(mFieldPanel->Click(kVLDtFldLstToggleIgnoreButtonWidgetID));
    ASSERT_TRUE(mFieldPanel->Click(kVLDtFldLstToggleIgnoreButtonWidgetID));
    EXPECT_EQ(FieldRows().front(), "[!] Price : 4980") << mFields->Dump();

    host::LayoutBuilder another(mHost);
    another.Finish();
    ASSERT_TRUE(mFieldPanel->Click(kVLDtFldLstToggleIgnoreButtonWidgetID));
    EXPECT_EQ(FieldRows().front(), "[ ] Price : 4980") << mFields->Dump();
}

TEST_F(DataFieldListTest, ActionsNeedRowsFormatsAndADocument)
{
    const auto statesOf = [&] {
        std::vector<bool> states;
        for (const host::MenuItemState& item : mPalettes.ReadMenu(kVLDataFieldListPanelMenu)) {
            states.push_back(item.mEnabled);
        }
        return states;
    };
    // In menu order: apply, update, next place, show selection, ignore.
    ASSERT_TRUE(mTree->Click(0));
    EXPECT_EQ(statesOf(), (std::vector<bool>{false, false, false, false, false})) << "no rows";
    ASSERT_TRUE(mFields->Click(0));
    EXPECT_EQ(statesOf(), (std::vector<bool>{false, false, false, false, false}))
        << "rows, no document";
    AddFrame(PMRect(10, 10, 200, 60));
    EXPECT_EQ(statesOf(), (std::vector<bool>{true, true, true, true, true})) << "rows, document";
    ASSERT_TRUE(mFields->ShiftClick(0));
    EXPECT_EQ(statesOf(), (std::vector<bool>{false, false, true, false, false}))
        << "document, no rows";
}

TEST_F(DataFieldListTest, IgnoredSetsGreyTheRowsBelowThem)
{
    ASSERT_TRUE(mTree->Click(0));
    ASSERT_TRUE(mFields->Click(FieldRow(" Details")));
    AddFrame(PMRect(10, 10, 200, 60));
    // The set marked in the data; an empty toggle stores the marks and announces them.
    mHost.Call([&] {
        mData->FindFieldByPath(PMString("//Lights/A-100/details"))->setIgnore(true);
        InterfacePtr<IvlIgnoreDataUtils> ignore(UtilsBoss::QueryUtils<IvlIgnoreDataUtils>());
        ignore->ToggleFieldsIgnore({});
    });
    const std::vector<host::TreeRowState> rows = mFields->Rows();
    ASSERT_EQ(rows.size(), kLampRows.size());
    const RGBColor grey{0.75, 0.75, 0.75};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool below = i == 1 || i == 2;
        EXPECT_EQ(nearly(normalColors(rows[i]).mBackground, grey), below) << rows[i].mName;
    }
}

// A field the comparison leaves out (named in the not-difference list) shows its name in grey
// text once its record is in the document; its neighbours keep the colour of their check state.
TEST_F(DataFieldListTest, NotDifferenceFieldsShowGreyText)
{
    const RGBColor leftOut{0.3, 0.3, 0.3};
    ASSERT_TRUE(mTree->Click(0));
    BindText("//Lights/A-100/price", "4980", PMRect(10, 10, 200, 60));
    std::vector<host::TreeRowState> rows = mFields->Rows();
    ASSERT_EQ(rows.size(), kLampRows.size());
    EXPECT_FALSE(nearly(normalColors(rows[0]).mText, leftOut)) << "not yet left out";

    mHost.Call([&] {
        InterfacePtr<IVLIgnoreFieldMapData> notDiff(QuerySessionWorkspace(), UseDefaultIID());
        ASSERT_TRUE(notDiff);
        notDiff->SetNotDiffFlag("price", true);
    });
    ASSERT_TRUE(mPanel->Click(kVLRcLstCheckButtonWidgetID));
    ASSERT_TRUE(mTree->Click(0));
    rows = mFields->Rows();
    ASSERT_EQ(rows.size(), kLampRows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(nearly(normalColors(rows[i]).mText, leftOut), i == 0) << rows[i].mName;
    }
}

// The records of a hidden record list go with the next data file; showing the data of the
// selection must reach neither them nor this list's old fields.
TEST_F(DataFieldListTest, ShowSelectionDataAfterANewFileWithTheRecordListHiddenSelectsNothing)
{
    ASSERT_TRUE(mTree->Click(0));
    const UIDRef frame = BindText("//Lights/A-100/price", "4980", PMRect(10, 10, 200, 60));
    ASSERT_TRUE(mPalettes.HidePanel(kVLDataRecordListPanelWidgetID));

    mHost.QueueChooserAnswer(mFolder + "/garden.xml");
    Run(kVLOpenDataFileActionID);
    ASSERT_EQ(mData->GetDataFileName().GetUTF8String(), "garden.xml");
    SelectItems({frame});
    ASSERT_TRUE(mFieldPanel->Click(kVLDtFldLstShowSelectionButtonWidgetID));
    InterfacePtr<ITreeViewController> records =
        mPanel->Query<ITreeViewController>(kVLRcLstTreeWidgetID);
    EXPECT_EQ(records->CountSelected(), 0);
    EXPECT_TRUE(mFields->SelectedRows().empty());
}

// A rebuild expands again a set of the first level that the user collapsed, between sets it
// leaves expanded.
TEST_F(DataFieldListTest, ARebuildExpandsACollapsedSetOfTheFirstLevelAgain)
{
    ASSERT_TRUE(mTree->Click(0));
    ASSERT_TRUE(mFields->DoubleClick(FieldRow(" Details")));
    ASSERT_EQ(FieldRows().size(), kLampRows.size() - 1);
    IControlView* tree = mFieldPanel->Find(kVLDtFldLstTreeWidgetID);
    const int32 before = tree->GetInvalidationCount();
    ASSERT_TRUE(mPanel->Click(kVLRcLstCheckButtonWidgetID));
    ASSERT_GT(tree->GetInvalidationCount(), before) << "rebuilt";
    EXPECT_EQ(FieldRows(), kLampRows) << mFields->Dump();
    EXPECT_TRUE(mFields->Rows().at(1).mExpanded);
}

// Nothing of one record's rows (their parents, places and paths) carries over to the next: each
// record shows the rows it shows in a new session, whichever record came before.
TEST_F(DataFieldListTest, ARecordsRowsDoNotDependOnTheRecordShownBefore)
{
    std::vector<std::vector<std::string>> fresh;
    for (int32 record = 0; record < 3; ++record) {
        StartNewSession();
        ASSERT_TRUE(mTree->Click(record));
        fresh.push_back(FieldRows());
        ASSERT_FALSE(fresh.back().empty()) << "record " << record;
    }
    for (int32 record : {0, 2, 1, 0, 1, 2}) {
        ASSERT_TRUE(mTree->Click(record));
        EXPECT_EQ(FieldRows(), fresh[static_cast<std::size_t>(record)])
            << "record " << record << "\n"
            << mFields->Dump();
    }
}

// Steps whose text holds a slash or brackets: their rows are found again by path like any
// other (a field's row shows its mark), also after the list is rebuilt.
TEST_F(DataFieldListTest, RowsOfStepsWithSlashesAndBracketsAreFoundByTheirPaths)
{
    std::ofstream(mFolder + "/odd.xml", std::ios::binary) << R"(<edition version="2.1">
  <sale-items name="Odd">
    <sale-item item-id="B-1" item-name="Odd" format-ref="odd">
      <property-set name="size [mm]">
        <property name="w" value="10"/>
      </property-set>
      <property-set name="a/b">
        <property name="c" value="3"/>
      </property-set>
      <property-set name="plain">
        <property name="p/q" value="5"/>
        <property name="r[x]" value="6"/>
      </property-set>
    </sale-item>
  </sale-items>
  <format-def>
    <form id="odd" name="Odd">
      <field-set id="size [mm]" seq="1" name="Size">
        <field id="w" seq="1" name="Width"/>
      </field-set>
      <field-set id="a" seq="2" name="A">
        <field-set id="b" seq="1" name="B">
          <field id="c" seq="1" name="C"/>
        </field-set>
      </field-set>
      <field-set id="a/b" seq="3" name="AB">
        <field id="c" seq="1" name="C"/>
      </field-set>
      <field-set id="plain" seq="4" name="Plain">
        <field id="p/q" seq="1" name="PQ"/>
        <field id="p" seq="2" name="P">
        </field>
        <field id="r[x]" seq="3" name="R"/>
      </field-set>
    </form>
  </format-def>
</edition>
)";
    mHost.QueueChooserAnswer(mFolder + "/odd.xml");
    Run(kVLOpenDataFileActionID);
    ASSERT_TRUE(mTree->Click(0));
    // The set "size [mm]" has no format entry by its path, so the session data lists none of
    // its fields; "a/b" reads as the steps "a" and "b".
    const std::vector<std::string> expected = {
        " [size [mm]]", " B", "[ ] C : 3", " Plain", "[ ] [p/q] : 5", "[ ] [r[x]] : 6",
    };
    EXPECT_EQ(FieldRows(), expected) << mFields->Dump();

    ASSERT_TRUE(mFields->Click(FieldRow("[p/q] : 5")));
    IControlView* tree = mFieldPanel->Find(kVLDtFldLstTreeWidgetID);
    const int32 before = tree->GetInvalidationCount();
    ASSERT_TRUE(mPanel->Click(kVLRcLstCheckButtonWidgetID));
    ASSERT_GT(tree->GetInvalidationCount(), before) << "rebuilt";
    EXPECT_EQ(FieldRows(), expected) << mFields->Dump();
    EXPECT_EQ(mFields->SelectedRows(), std::vector<int32>{FieldRow("[p/q] : 5")});
}
