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

// table ITEM ROWS COLUMNS | type-cell ITEM ROW COLUMN TEXT... |
// select-cell ITEM ROW COLUMN [START LENGTH] | tag-table ITEM: tables in the story of the text
// frame ITEM (its first table; rows and columns count from 1).
bool ScriptRunner::RunTableVerb(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    const std::string& verb = line.mVerb;
    const bool exact = verb == "table" || verb == "tag-table";
    const std::size_t wanted = verb == "table"       ? 3
                               : verb == "tag-table" ? 1
                               : verb == "type-cell" ? 4
                                                     : 3;
    if (words.size() < wanted || (exact && words.size() > wanted) ||
        (verb == "select-cell" && words.size() != 3 && words.size() != 5)) {
        problem = "expected " + std::to_string(wanted) + " words (see the runner's verbs)";
        return false;
    }
    UIDRef frame;
    UIDRef story;
    if (!FindTextFrame(words[0], frame, story, problem)) {
        return false;
    }
    int32 first = 0;
    int32 second = 0;
    if (verb != "tag-table" &&
        (!ReadCount(words[1], first, problem) || !ReadCount(words[2], second, problem))) {
        return false;
    }
    if (verb == "table") {
        const ErrorCode result = TableActions::Insert(mHost, story, -1, first, second);
        problem = DescribeRefusal(result);
        return result == kSuccess;
    }
    const UIDRef table = TableActions::FindTable(story);
    if (!table.GetUID().IsValid()) {
        problem = "the story of \"" + words[0] + "\" holds no table";
        return false;
    }
    InterfacePtr<ITableModel> model(table, UseDefaultIID());
    const int32 rows = model ? model->GetRowCount() : 0;
    const int32 columns = model ? model->GetColumnCount() : 0;
    if (verb != "tag-table" && (first < 1 || first > rows || second < 1 || second > columns)) {
        problem = "the table of \"" + words[0] + "\" has " + std::to_string(rows) + " row(s) and " +
                  std::to_string(columns) + " column(s): row " + std::to_string(first) +
                  ", column " + std::to_string(second) + " is no cell of it (rows 1 to " +
                  std::to_string(rows) + ", columns 1 to " + std::to_string(columns) + ")";
        return false;
    }
    if (verb == "type-cell") {
        const ErrorCode result =
            TableActions::TypeInCell(mHost, table, first - 1, second - 1, line.RestOf(3));
        problem = DescribeRefusal(result);
        return result == kSuccess;
    }
    if (verb == "select-cell") {
        int32 start = 0;
        int32 length = TableActions::CellText(table, first - 1, second - 1).Length();
        if (words.size() == 5 &&
            (!ReadCount(words[3], start, problem) || !ReadCount(words[4], length, problem))) {
            return false;
        }
        problem = "no such cell or text in it";
        return TableActions::SelectInCell(mHost, table, first - 1, second - 1, start, length);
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
