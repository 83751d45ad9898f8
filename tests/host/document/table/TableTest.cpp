/*
 * Tests tables in stories through the TextTest fixture. Each test builds a story, inserts a table
 * with TableActions, then checks one of these: the text as Shown() renders it, the ITableModel's
 * counts and ranges, the XML structure, undo steps, composition or the selection. In Shown() a
 * table appears as its anchor "{" followed by one end character per cell: ¦ inside a row, ‖ at a
 * row's end and "}" for the last cell. The helpers are used in a fixed order: SizesAndTable fills
 * the story and inserts the table at its end, TypeCells then writes into cells by row and column,
 * and Table() reads the model back.
 */
#include "host/core/session/UtilsBoss.h"
#include "host/document/IDocument.h"
#include "host/document/table/ITableModel.h"
#include "host/document/text/composition/StoryComposition.h"
#include "host/document/xml/IXMLElementCommands.h"
#include "host/document/xml/XMLStructureEdits.h"
#include "host/selection/IIntegratorTarget.h"
#include "host/selection/ISelectionManager.h"
#include "host/selection/ISelectionTargets.h"
#include "host/services/pictures/LayoutRendering.h"
#include "host/services/pictures/RGBRaster.h"
#include "host/testkit/LayoutActions.h"
#include "host/testkit/SelectionActions.h"
#include "host/testkit/TableActions.h"
#include "tests/host/document/text/TextTestSupport.h"

namespace TableActions = host::TableActions;

// Tables in stories: how they lie in the text, typing and selecting in cells, what edits may
// do to them, tagging, undo, files, copies, composition and the text selection's table target.
class TableTest : public TextTest {
protected:
    // "Sizes" followed by a table of `rows` x `columns` empty cells.
    UIDRef SizesAndTable(int32 rows, int32 columns)
    {
        // The text before the table is always "Sizes", so the anchor lands at index 5, which every
        // index table in these tests relies on.
        Fill("Sizes");
        UIDRef table;
        // An index of -1 puts the table at the story's end, before the end-of-story character;
        // other negative indices are refused.
        EXPECT_EQ(TableActions::Insert(mHost, mStory, -1, rows, columns, &table), kSuccess);
        return table;
    }
    void TypeCells(const UIDRef& table, const std::vector<std::vector<std::string>>& rows)
    {
        // Rows may be shorter than the table's, so {{"Price"}} writes cell (0,0) alone and leaves
        // the other cells empty.
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (std::size_t column = 0; column < rows[row].size(); ++column) {
                EXPECT_EQ(TableActions::TypeInCell(mHost, table, static_cast<int32>(row),
                                                   static_cast<int32>(column), rows[row][column]),
                          kSuccess);
            }
        }
    }
    static InterfacePtr<ITableModel> Table(const UIDRef& table)
    {
        // The tests check this pointer with ASSERT_TRUE before reading through it, since a UIDRef
        // that names no table yields no model.
        return InterfacePtr<ITableModel>(table, UseDefaultIID());
    }
    ErrorCode Remove(const XMLReference& element)
    {
        // Runs inside mHost.Call so the command executes in the host's context and its ErrorCode
        // comes back to the test.
        return mHost.Call([&] {
            InterfacePtr<IXMLElementCommands> commands(
                UtilsBoss::QueryUtils<IXMLElementCommands>());
            return commands->RemoveElement(element, kTrue, kFalse, kFalse, kTrue);
        });
    }
    // Matches the story's name as Structure() prints it, built from the story's UID.
    std::string StoryName() const { return "story #" + std::to_string(mStory.GetUID().Get()); }
};

TEST_F(TableTest, ATableLiesInItsStoryAsAnAnchorAndOneEndCharacterPerCell)
{
    // A 2x2 table after "Sizes" has its anchor at 5, cell end characters at 6 to 9 and the
    // end-of-story character at 10.
    const UIDRef table = SizesAndTable(2, 2);
    EXPECT_EQ(Shown(), "Sizes{\u00A6\u2016\u00A6}");
    TypeCells(table, {{"S", "M"}, {"4", "5"}});
    // Each typed letter goes before its cell's end character and pushes the later ones on: S 6, ¦
    // 7, M 8, ‖ 9, 4 10, ¦ 11, 5 12, } 13, end-of-story 14.
    EXPECT_EQ(Shown(), "Sizes{S\u00A6M\u20164\u00A65}");
    ASSERT_TRUE(Table(table));
    EXPECT_EQ(Table(table)->GetRowCount(), 2);
    EXPECT_EQ(Table(table)->GetColumnCount(), 2);
    EXPECT_EQ(Table(table)->GetStory(), mStory);
    EXPECT_EQ(Table(table)->GetAnchorIndex(), 5);
    // A cell range holds only the cell's text: row 1 column 0 is "4", [10, 11), without its end
    // character at 11.
    EXPECT_EQ(Table(table)->GetCellRange(1, 0).Start(), 10);
    EXPECT_EQ(Table(table)->GetCellRange(1, 0).End(), 11);
    // A row past the table gives an empty range rather than a failure.
    EXPECT_EQ(Table(table)->GetCellRange(2, 0).Length(), 0);

    // Index p lies in a cell when the character before the cell's text < p <= its end.
    struct Row {
        int32 index;
        const char* cell;
    };
    // Worked by the rule above: cell (0,0)'s text starts at 6, so 5 < p <= 7 gives 6 and 7; cell
    // (1,1)'s starts at 12, giving 12 and 13; 5 is the anchor itself and 14 the end-of-story
    // character.
    const Row rows[] = {{4, "none"}, {5, "none"}, {6, "0,0"},  {7, "0,0"},  {8, "0,1"},
                        {9, "0,1"},  {10, "1,0"}, {12, "1,1"}, {13, "1,1"}, {14, "none"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        int32 r = -1;
        int32 c = -1;
        // r and c are read only when FindCell returns true; otherwise the row expects "none".
        const bool found = Table(table)->FindCell(row.index, r, c);
        EXPECT_EQ(found ? std::to_string(r) + "," + std::to_string(c) : "none", row.cell);
    }
}

TEST_F(TableTest, InsertingIsRefusedInsideACellOutsideTheStoryAndForBadCounts)
{
    // In the 1x2 table the anchor is at 5, the end characters at 6 and 7 and the end-of-story
    // character at 8.
    const UIDRef table = SizesAndTable(1, 2);
    const std::string before = Shown();
    const int32 steps = UndoCount();
    struct Row {
        const char* name;
        int32 index;
        int32 rows;
        int32 columns;
    };
    // Index 6 is cell (0,0)'s end character and so inside the cell; 9 lies past the end-of-story
    // character at 8; -2 is refused while -1 means the end; 101 x 100 = 10100 cells.
    const Row rows[] = {
        {"inside a cell", 6, 1, 1},     {"after the end-of-story character", 9, 1, 1},
        {"before the story", -2, 1, 1}, {"no rows", 0, 0, 1},
        {"no columns", 0, 1, 0},        {"more than 10000 cells", 0, 101, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each refused insert must leave both the text and the undo stack untouched; both are
        // checked after every row.
        EXPECT_EQ(TableActions::Insert(mHost, mStory, row.index, row.rows, row.columns), kFailure);
        EXPECT_EQ(Shown(), before);
        EXPECT_EQ(UndoCount(), steps);
    }
    // Right before another table's anchor is outside it.
    EXPECT_EQ(TableActions::Insert(mHost, mStory, 5, 1, 1), kSuccess);
    // The new 1x1 table is its anchor plus one end character, so the old table's anchor moves two
    // places, from 5 to 7.
    EXPECT_EQ(Shown(), "Sizes{}{\u00A6}");
    EXPECT_EQ(Table(table)->GetAnchorIndex(), 7);
}

TEST_F(TableTest, EditsInACellStayThereAndRangesCrossingCellsAreRefused)
{
    const UIDRef table = SizesAndTable(1, 2);
    TypeCells(table, {{"S", "M"}});
    // Indices: { 5, S 6, ¦ 7, M 8, } 9, end-of-story 10.
    ASSERT_EQ(Shown(), "Sizes{S\u00A6M}");
    // Replacing inside cell (0,0)'s text succeeds and lengthens it: X 6, L 7, ¦ 8, M 9.
    EXPECT_EQ(host::TextActions::Replace(mHost, mStory, 6, 1, "XL"), kSuccess);
    EXPECT_EQ(Shown(), "Sizes{XL\u00A6M}");
    // The range [7, 10) would take L, the cell end ¦ and M, crossing from one cell into the next.
    EXPECT_EQ(host::TextActions::Replace(mHost, mStory, 7, 3, ""), kFailure);
    XMLReference element;
    // The range [7, 9) holds the cell end at 8 and [4, 6) holds the anchor at 5, so both marks are
    // refused.
    EXPECT_EQ(host::TextActions::Mark(mHost, mStory, 7, 9, "b", element), kFailure);
    EXPECT_EQ(host::TextActions::Mark(mHost, mStory, 4, 6, "b", element), kFailure);
    EXPECT_EQ(Shown(), "Sizes{XL\u00A6M}");
    // The range [6, 8) is "XL" alone, inside one cell, so it may be tagged.
    EXPECT_EQ(host::TextActions::Mark(mHost, mStory, 6, 8, "b", element), kSuccess);
    EXPECT_EQ(Shown(), "Sizes{[b|XL]\u00A6M}");
}

TEST_F(TableTest, TaggingGivesTheTableOneCellElementPerCellHoldingWhatLiesInTheCell)
{
    // A 2x3 table has its anchor at 5 and six end characters; "Price" goes into cell (0,0) at 6 to
    // 10 and is tagged b.
    const UIDRef table = SizesAndTable(2, 3);
    TypeCells(table, {{"Price"}});
    XMLReference price;
    ASSERT_EQ(host::TextActions::Mark(mHost, mStory, 6, 11, "b", price), kSuccess);
    const std::string untagged = Structure();
    // Kept to show that tagging adds exactly one undo step.
    const int32 steps = UndoCount();

    ASSERT_EQ(TableActions::Tag(mHost, table), kSuccess);
    EXPECT_EQ(UndoCount(), steps + 1);
    const std::string story = StoryName();
    const std::string cell = "      Cell -> text of " + story + "\n";
    // The Table element holds six Cell elements, with the b element inside the first.
    const std::string tagged = "Root\n  Story -> " + story + "\n    Table -> table #" +
                               std::to_string(table.GetUID().Get()) + " in " + story + "\n" + cell +
                               "        b -> text of " + story + "\n" + cell + cell + cell + cell +
                               cell;
    EXPECT_EQ(Structure(), tagged);
    EXPECT_EQ(TableActions::Describe(table),
              "table 2x3 at 5 <Table>: row 1: [Cell|[b|Price]] / [Cell|] / [Cell|]; row 2: "
              "[Cell|] / [Cell|] / [Cell|]");
    // After tagging, cell (0,0)'s text starts at 7 rather than 6, so one index now comes before it
    // within the cell.
    EXPECT_EQ(TableActions::CellText(table, 0, 0).Start(), 7);
    // A table that is already tagged refuses a second Tag.
    EXPECT_EQ(TableActions::Tag(mHost, table), kFailure);

    // Undo and redo each swap the whole tagging as the single step counted above.
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(Structure(), untagged);
    ASSERT_TRUE(mHost.Redo(db()));
    EXPECT_EQ(Structure(), tagged);

    // A cell's element goes only with its table's; removing that untags the table and moves
    // what lay in the cells up into its place.
    InterfacePtr<IIDXMLElement> tableElement(host::FindElementOfContent(table).Instantiate());
    ASSERT_TRUE(tableElement);
    // Child 0 is the first Cell element; removing it alone is refused.
    EXPECT_EQ(Remove(tableElement->GetNthChild(0)), kFailure);
    // Removing the Table element takes its Cell elements with it.
    EXPECT_EQ(Remove(tableElement->GetXMLReference()), kSuccess);
    EXPECT_EQ(Structure(), untagged);
    // The b element stays in cell (0,0) and every cell end character is untouched; only the Table
    // and Cell elements go.
    EXPECT_EQ(Shown(), "Sizes{[b|Price]\u00A6\u00A6\u2016\u00A6\u00A6}");
}

TEST_F(TableTest, ATaggedTableTakesItsPlaceInTextOrderAmongTheStorysElements)
{
    // Elements before and after the anchor: the table's element goes right before the first
    // element that follows the anchor, not before the last.
    Fill("[a|Sizes]");
    // The table goes after "Sizes", which lies inside element a and comes before the elements c
    // and d typed next.
    UIDRef table;
    ASSERT_EQ(TableActions::Insert(mHost, mStory, -1, 1, 1, &table), kSuccess);
    Fill("[c|S][d|M]");
    ASSERT_EQ(Shown(), "[a|Sizes]{}[c|S][d|M]");

    // The expected order is a, then Table with its one Cell, then c and d.
    ASSERT_EQ(TableActions::Tag(mHost, table), kSuccess);
    const std::string story = StoryName();
    const std::string text = " -> text of " + story + "\n";
    EXPECT_EQ(Structure(), "Root\n  Story -> " + story + "\n    a" + text + "    Table -> table #" +
                               std::to_string(table.GetUID().Get()) + " in " + story +
                               "\n      Cell" + text + "    c" + text + "    d" + text);
}

TEST_F(TableTest, DeletingTheAnchorDeletesTheTableWithItsElementsAndUndoBringsThemBack)
{
    const UIDRef table = SizesAndTable(1, 2);
    TypeCells(table, {{"S", "M"}});
    XMLReference element;
    ASSERT_EQ(host::TextActions::Mark(mHost, mStory, 6, 7, "b", element), kSuccess);
    ASSERT_EQ(TableActions::Tag(mHost, table), kSuccess);
    const std::string shown = Shown();
    const std::string structure = Structure();

    // Deleting the one anchor character at 5 removes the table object together with its Table and
    // Cell elements and the b element inside a cell.
    ASSERT_EQ(host::TextActions::Replace(mHost, mStory, 5, 1, ""), kSuccess);
    EXPECT_EQ(Shown(), "Sizes");
    EXPECT_FALSE(table.ExistsInDB());
    EXPECT_EQ(Structure(), "Root\n  Story -> " + StoryName() + "\n");

    // Undo restores the text, the elements and the table under its old UID, anchored at 5 again.
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(Structure(), structure);
    ASSERT_TRUE(Table(table));
    EXPECT_EQ(Table(table)->GetAnchorIndex(), 5);
    // Redo deletes the table again.
    ASSERT_TRUE(mHost.Redo(db()));
    EXPECT_EQ(Shown(), "Sizes");
}

TEST_F(TableTest, TablesCellTextsAndElementsSurviveSaveCloseAndReopen)
{
    const UIDRef table = SizesAndTable(2, 2);
    TypeCells(table, {{"S", "M"}, {"4", "5"}});
    ASSERT_EQ(TableActions::Tag(mHost, table), kSuccess);
    const std::string described = TableActions::Describe(table);
    const std::string structure = Structure();
    const std::string path = mHost.PathOf("table.indd");
    ASSERT_TRUE(mHost.SaveDocumentAs(mLayout.GetDocument(), path));
    ASSERT_TRUE(mHost.CloseDocument(mLayout.GetDocument()));

    IDocument* reopened = mHost.OpenDocument(path);
    ASSERT_TRUE(reopened);
    // The reopened document has its own database, and the table is looked up in it under the same
    // UID it had before saving.
    const UIDRef again(::GetDataBase(reopened), table.GetUID());
    EXPECT_EQ(TableActions::Describe(again), described);
    EXPECT_EQ(host::DescribeStructure(reopened), structure);
    // Reopening must also leave no problems reported by the host.
    EXPECT_TRUE(mHost.GetHost().GetProblems().empty());
}

TEST_F(TableTest, ADuplicatedTextFrameCarriesCopiesOfItsTablesAndTheirElements)
{
    const UIDRef table = SizesAndTable(1, 2);
    TypeCells(table, {{"S", "M"}});
    ASSERT_EQ(TableActions::Tag(mHost, table), kSuccess);
    UIDRef copy;
    // Duplicate places the copy 200 pt lower and returns its UIDRef in copy.
    ASSERT_EQ(host::LayoutActions::Duplicate(mHost, mFrame, PMPoint(0, 200), copy), kSuccess);
    const UIDRef copiedStory = host::TextActions::StoryOf(copy);
    // The copy's table is found through the copy's own story, not through the original UID.
    const UIDRef copiedTable = TableActions::FindTable(copiedStory);
    ASSERT_TRUE(Table(copiedTable));
    EXPECT_NE(copiedTable, table);
    EXPECT_EQ(Table(copiedTable)->GetStory(), copiedStory);
    EXPECT_EQ(TableActions::Describe(copiedTable), TableActions::Describe(table));
    InterfacePtr<IIDXMLElement> copiedElement(
        host::FindElementOfContent(copiedTable).Instantiate());
    ASSERT_TRUE(copiedElement);
    // Two children: one Cell element for each cell of the 1x2 table.
    EXPECT_EQ(copiedElement->GetChildCount(), 2);
    EXPECT_EQ(copiedElement->GetStory(), copiedStory.GetUID());

    // The copy is its own: typing into it leaves the original alone.
    ASSERT_EQ(TableActions::TypeInCell(mHost, copiedTable, 0, 1, "L"), kSuccess);
    // The original table still shows M in cell (0,1), not the L typed into the copy.
    EXPECT_EQ(TableActions::Describe(table), "table 1x2 at 5 <Table>: row 1: [Cell|S] / [Cell|M]");
}

TEST_F(TableTest, APastedTextFrameCarriesItsTablesIntoAnotherDocument)
{
    const UIDRef table = SizesAndTable(1, 2);
    TypeCells(table, {{"S", "M"}});
    ASSERT_EQ(TableActions::Tag(mHost, table), kSuccess);
    // Selecting the whole frame, not its text, makes Copy take the frame with its story and table.
    host::SelectionActions::Select(mHost, UIDList(mFrame));
    ASSERT_EQ(host::SelectionActions::Copy(mHost), kSuccess);
    IDocument* other = mHost.NewDocument();
    ASSERT_TRUE(other);
    ASSERT_EQ(host::SelectionActions::Paste(mHost, other), kSuccess);
    // After the paste the selection holds the pasted items; it is read inside mHost.Call.
    const UIDList pasted = mHost.Call([] { return host::SelectionActions::GetSelectedItems(); });
    ASSERT_EQ(pasted.Length(), 1);
    // The pasted item must live in the new document's database, not the source's.
    ASSERT_EQ(pasted.GetDataBase(), ::GetDataBase(other));
    const UIDRef pastedTable =
        TableActions::FindTable(host::TextActions::StoryOf(pasted.GetRef(0)));
    EXPECT_EQ(TableActions::Describe(pastedTable), TableActions::Describe(table));
    // The pasted table's element must appear in the new document's structure under the pasted
    // table's UID; on failure the whole structure is printed.
    EXPECT_NE(host::DescribeStructure(other).find("Table -> table #" +
                                                  std::to_string(pastedTable.GetUID().Get())),
              std::string::npos)
        << host::DescribeStructure(other);
}

TEST_F(TableTest, ATableTakesItsRowsHeightInTheColumnOfItsAnchorOrIsOverset)
{
    // 12 pt text: 6 pt a character, lines 14.4 pt high; the frame is 200 x 100 pt.
    const UIDRef table = SizesAndTable(2, 2);
    // Row 0 holds "x" and an empty cell; row 1 holds an empty cell and 19 characters that must
    // wrap in a 100 pt cell.
    TypeCells(table, {{"x", ""}, {"", "aaaa bbbb cccc dddd"}});
    const host::Composition composition = host::ComposeStory(Model()).mComposition;
    ASSERT_EQ(composition.mTables.size(), 1u);
    const host::ComposedTable& placed = composition.mTables.front();
    // The table begins below the 14.4 pt line that holds "Sizes".
    EXPECT_NEAR(placed.mTop, 14.4, 1e-9);
    // The 200 pt frame is split between the two columns.
    EXPECT_DOUBLE_EQ(placed.mCellWidth, 100.0);
    ASSERT_EQ(placed.mRowHeights.size(), 2u);
    EXPECT_NEAR(placed.mRowHeights[0], 14.4, 1e-9);
    // Row 1 takes two lines: "aaaa bbbb cccc " is 15 characters, 90 pt, and adding "dddd" would
    // make 114 pt, more than the cell's 100.
    EXPECT_NEAR(placed.mRowHeights[1], 28.8, 1e-9);
    std::string lines;
    for (const host::ComposedLine& line : composition.mLines) {
        // Each line is written as [start+span xX bB], with the bottom in tenths of a point,
        // rounded: 14.4 pt gives b144.
        lines += "[" + std::to_string(line.mStart) + "+" + std::to_string(line.mSpan) + " x" +
                 std::to_string(static_cast<int>(line.mX)) + " b" +
                 std::to_string(static_cast<int>(line.mBottom * 10 + 0.5)) + "]";
    }
    // "Sizes"; the anchor with "x" and its end; the empty cells; the wrapped cell, whose second
    // line "dddd" takes the table's end character.
    EXPECT_EQ(lines, "[0+5 x0 b144][5+3 x0 b288][8+1 x100 b288][9+1 x0 b432]"
                     "[10+15 x100 b432][25+5 x100 b576]");
    // The text reaches down to 57.6 pt, which still fits the 100 pt frame.
    EXPECT_FALSE(composition.mOverset);

    // Rows that do not fit leave the table, and what follows it, overset.
    ASSERT_EQ(TableActions::Insert(mHost, mStory, -1, 4, 1), kSuccess);
    // A 4x1 table needs 4 x 14.4 = 57.6 pt below the first table's 57.6 pt, 115.2 pt in all, which
    // is more than the frame's 100 pt.
    const host::Composition overset = host::ComposeStory(Model()).mComposition;
    EXPECT_TRUE(overset.mOverset);
    // Composition stops right at the second table's anchor, so no part of that table is placed.
    EXPECT_EQ(overset.mComposedEnd, Table(TableActions::FindTable(mStory, 1))->GetAnchorIndex());
}

TEST_F(TableTest, ATextSelectionInACellStaysOnItsTextWhenTheTableIsTagged)
{
    struct Row {
        const char* name;
        int32 column;
        int32 start;
        int32 length;
    };
    // Offsets into the cell's text, "" in the first cell and "Price" in the second.
    const Row rows[] = {
        {"caret in an empty cell", 0, 0, 0},
        {"caret inside a text", 1, 2, 0},
        {"caret at a text's end", 1, 5, 0},
        {"range over a whole text", 1, 0, 5},
    };
    const UIDRef table = SizesAndTable(1, 2);
    TypeCells(table, {{"", "Price"}});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Offsets are relative to the cell's text; each row starts from an untagged table because
        // the undo at the end of the loop removes the tag.
        ASSERT_TRUE(TableActions::SelectInCell(mHost, table, 0, row.column, row.start, row.length));
        ASSERT_EQ(TableActions::Tag(mHost, table), kSuccess);
        const host::SelectionState selected = host::SelectionActions::GetSelection();
        const RangeData cell = TableActions::CellText(table, 0, row.column);
        // Tagging moves the cell's text, and the selection moves with it by the same amount.
        EXPECT_EQ(selected.mStart, cell.Start() + row.start);
        EXPECT_EQ(selected.mEnd, cell.Start() + row.start + row.length);
        int32 r = -1;
        int32 c = -1;
        // The caret or the start of the range must still lie in the cell of the same column.
        EXPECT_TRUE(Table(table)->FindCell(selected.mStart, r, c) && c == row.column);
        // Without this undo, the next row's Tag would be refused because the table is already
        // tagged.
        ASSERT_TRUE(mHost.Undo(db()));
    }
}

TEST_F(TableTest, ASnapshotDrawsTheBordersOfTheCells)
{
    // The frame drawn at a pixel a point: the table's one row lies 14.4 to 28.8 pt below the
    // frame's top, its two cells 100 pt wide each; the borders are 0.5 pt lines.
    SizesAndTable(1, 2);
    // The frame's 200 x 100 pt area is rendered into 200 x 100 pixels, one pixel per point.
    const host::LayoutRaster area{PMRect(10, 10, 210, 110), 200, 100, 0.0};
    host::RGBRaster pixels;
    std::string error;
    ASSERT_EQ(mHost.Call([&] { return host::RenderLayout(mFrame, area, pixels, error); }), kSuccess)
        << error;
    // Pixels that nothing marks read as this value.
    constexpr uint32 kWhite = 0xFFFFFF;
    EXPECT_NE(pixels.PixelAt(100, 20), kWhite);  // between the two cells
    // The row's top at 14.4 pt falls in pixel row 14, and its bottom at 28.8 pt in pixel row 28.
    EXPECT_NE(pixels.PixelAt(50, 14), kWhite);   // the row's top
    EXPECT_NE(pixels.PixelAt(150, 28), kWhite);  // the row's bottom
    EXPECT_EQ(pixels.PixelAt(50, 20), kWhite);   // inside the first cell
    EXPECT_EQ(pixels.PixelAt(150, 50), kWhite);  // below the table
}

TEST_F(TableTest, TheTableTargetAnswersTheTableOfTheCellHoldingTheSelection)
{
    const UIDRef table = SizesAndTable(1, 2);
    TypeCells(table, {{"S", "M"}});
    // The selection manager's target integrator, queried again for each selection below.
    InterfacePtr<IIntegratorTarget> target(host::GetActiveSelectionManager(), UseDefaultIID());
    struct Row {
        const char* name;
        int32 start;
        int32 end;
        bool inTable;
    };
    // Indices in "Sizes{S¦M}": 6 is S in cell (0,0), [8, 9) is M in cell (0,1), 5 is the anchor,
    // [6, 9) spans both cells and [0, 3) lies in "Sizes".
    const Row rows[] = {
        {"caret at a cell's start", 6, 6, true},
        {"range in one cell", 8, 9, true},
        {"caret before the anchor", 5, 5, false},
        {"range across cells", 6, 9, false},
        {"text outside", 0, 3, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(host::SelectionActions::SelectText(mHost, mStory, row.start, row.end));
        // The collection returned is held and freed by the unique_ptr.
        std::unique_ptr<IIntegratorTarget::TargetSuiteCollection> found(
            target->GetTarget(IID_ITABLETARGET));
        // One target is expected even when the selection is not in a single cell; its table is
        // then null.
        ASSERT_EQ(found->size(), 1u);
        EXPECT_EQ(static_cast<ITableTarget*>(found->front().get())->GetTable(),
                  row.inTable ? table : UIDRef::gNull);
    }
}
