#include "runner/ScriptRunner.h"

#include "binding/interfaces/IvlSuite.h"
#include "dataengine/tf/FieldBase.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/table/ITableModel.h"
#include "host/document/xml/XMLStructureEdits.h"
#include "host/selection/IIntegratorTarget.h"
#include "host/selection/ISelectionManager.h"
#include "host/testkit/TableActions.h"
#include "host/testkit/TestHost.h"
#include "runner/ScriptRefusals.h"
#include "runner/ScriptWords.h"

namespace vlhost {

namespace TableActions = host::TableActions;

// The table tagging as a user reaches it: the concrete text suite of the selection (a caret in
// the table) asked to apply no fields. It tags the story and the table, each its own undo step,
// and then has nothing to insert, which its answer says; the tagging is what counts.
static void ApplyTextSuiteWithoutFields()
{
    InterfacePtr<IIntegratorTarget> target(host::GetActiveSelectionManager(), UseDefaultIID());
    std::unique_ptr<IIntegratorTarget::TargetSuiteCollection> suites(
        target ? target->GetTarget(IID_IVLSUITE) : nullptr);
    for (const InterfacePtr<IPMUnknown>& suite :
         suites ? *suites : IIntegratorTarget::TargetSuiteCollection()) {
        const std::vector<TF::FieldBase*> none;
        static_cast<void>(static_cast<IvlSuite*>(suite.get())->ApplyDataFields(&none, kFalse));
    }
}

// table ITEM ROWS COLUMNS: a table inserted at the end of the story of the text frame ITEM.
bool ScriptRunner::RunTable(const Line& line, std::string& problem)
{
    UIDRef frame;
    UIDRef story;
    int32 rows = 0;
    int32 columns = 0;
    if (!FindCountedTextFrame(line, 3, false, frame, story, problem) ||
        !ReadCount(line.mWords[1], rows, problem) || !ReadCount(line.mWords[2], columns, problem)) {
        return false;
    }
    const ErrorCode result = TableActions::Insert(mHost, story, -1, rows, columns);
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

// The first table in the story of the text frame `word` names; false with `problem` when it
// holds none.
static bool FindFirstTable(const UIDRef& story, const std::string& word, UIDRef& table,
                           std::string& problem)
{
    table = TableActions::FindTable(story);
    if (!table.GetUID().IsValid()) {
        problem = "the story of \"" + word + "\" holds no table";
        return false;
    }
    return true;
}

bool ScriptRunner::FindTableCell(const Line& line, UIDRef& table, int32& row, int32& column,
                                 std::string& problem) const
{
    const std::vector<std::string>& words = line.mWords;
    UIDRef frame;
    UIDRef story;
    if (!FindTextFrame(words[0], frame, story, problem) || !ReadCount(words[1], row, problem) ||
        !ReadCount(words[2], column, problem) || !FindFirstTable(story, words[0], table, problem)) {
        return false;
    }
    InterfacePtr<ITableModel> model(table, UseDefaultIID());
    const int32 rows = model ? model->GetRowCount() : 0;
    const int32 columns = model ? model->GetColumnCount() : 0;
    if (row < 1 || row > rows || column < 1 || column > columns) {
        problem = "the table of \"" + words[0] + "\" has " + std::to_string(rows) + " row(s) and " +
                  std::to_string(columns) + " column(s): row " + std::to_string(row) + ", column " +
                  std::to_string(column) + " is no cell of it (rows 1 to " + std::to_string(rows) +
                  ", columns 1 to " + std::to_string(columns) + ")";
        return false;
    }
    return true;
}

// type-cell ITEM ROW COLUMN TEXT...: the text typed into the cell (rows and columns count from
// 1) of the first table of the frame's story.
bool ScriptRunner::RunTypeCell(const Line& line, std::string& problem)
{
    UIDRef table;
    int32 row = 0;
    int32 column = 0;
    if (!CheckWordCount(line.mWords, 4, true, problem) ||
        !FindTableCell(line, table, row, column, problem)) {
        return false;
    }
    const ErrorCode result =
        TableActions::TypeInCell(mHost, table, row - 1, column - 1, line.RestOf(3));
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

// select-cell ITEM ROW COLUMN [START LENGTH]: the cell's text (or the range of it) selected.
bool ScriptRunner::RunSelectCell(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    if (words.size() != 3 && words.size() != 5) {
        problem = "expected 3 words (see the runner's verbs)";
        return false;
    }
    UIDRef table;
    int32 row = 0;
    int32 column = 0;
    if (!FindTableCell(line, table, row, column, problem)) {
        return false;
    }
    int32 start = 0;
    int32 length = TableActions::CellText(table, row - 1, column - 1).Length();
    if (words.size() == 5 &&
        (!ReadCount(words[3], start, problem) || !ReadCount(words[4], length, problem))) {
        return false;
    }
    problem = "no such cell or text in it";
    return TableActions::SelectInCell(mHost, table, row - 1, column - 1, start, length);
}

// tag-table ITEM: the first table of the frame's story tagged as a user tags it (a caret in its
// first cell, the fields applied).
bool ScriptRunner::RunTagTable(const Line& line, std::string& problem)
{
    UIDRef frame;
    UIDRef story;
    UIDRef table;
    if (!FindCountedTextFrame(line, 1, false, frame, story, problem) ||
        !FindFirstTable(story, line.mWords[0], table, problem)) {
        return false;
    }
    if (!TableActions::SelectInCell(mHost, table, 0, 0, 0, 0)) {
        problem = "the table's first cell cannot be selected";
        return false;
    }
    mHost.Call([] { ApplyTextSuiteWithoutFields(); });
    problem = "the table is still untagged";
    return host::FindElementOfContent(table).GetUID().IsValid();
}

}  // namespace vlhost
