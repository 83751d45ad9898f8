/*
 * Works on tables embedded in stories. Insert and Tag each run as one host.Call. FindTable,
 * CellText and Describe only read the table and text models. TypeInCell and SelectInCell find the
 * cell's typeable range through CellText and pass it to TextActions or SelectionActions, which
 * make their own calls into the host.
 */
#include "host/testkit/TableActions.h"

#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/StringUtils.h"
#include "host/document/table/ITableModel.h"
#include "host/document/table/TableEdits.h"
#include "host/document/text/ITextModel.h"
#include "host/document/text/ITextModelCmds.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/document/xml/IXMLElementCommands.h"
#include "host/document/xml/XMLStructureEdits.h"
#include "host/testkit/SelectionActions.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TextActions.h"

#include <sstream>

namespace host {
namespace TableActions {

ErrorCode Insert(TestHost& host, const UIDRef& story, int32 index, int32 rows, int32 columns,
                 UIDRef* created)
{
    return host.Call([&] {
        InterfacePtr<ITextModel> model(story, UseDefaultIID());
        InterfacePtr<ITextModelCmds> commands(story, UseDefaultIID());
        // An index of -1 becomes TotalLength() - 1, the position just before the story's final
        // character; for a story of length 10 that is 9. Without a text model, -1 is passed
        // through unchanged.
        const int32 at = index == -1 && model ? model->TotalLength() - 1 : index;
        InterfacePtr<ICommand> command(commands ? commands->InsertTableCmd(at, rows, columns)
                                                : nullptr);
        // When the story has no ITextModelCmds, or no command is made, the result is kFailure and
        // nothing is processed.
        const ErrorCode result = command ? CmdUtils::ProcessCommand(command) : kFailure;
        // On success, the new table is the first entry of the command's item list; on failure,
        // `created` is set to UIDRef::gNull.
        if (created) {
            *created = result == kSuccess ? command->GetItemList()->GetRef(0) : UIDRef::gNull;
        }
        return result;
    });
}

UIDRef FindTable(const UIDRef& story, int32 ordinal)
{
    InterfacePtr<ITextModel> model(story, UseDefaultIID());
    const std::vector<UID> tables = TablesOfStory(model);
    // A negative ordinal, or one at or past the table count, gives UIDRef::gNull. A found table
    // shares the story's database.
    return ordinal >= 0 && ordinal < static_cast<int32>(tables.size())
               ? UIDRef(story.GetDataBase(), tables[static_cast<std::size_t>(ordinal)])
               : UIDRef::gNull;
}

RangeData CellText(const UIDRef& table, int32 row, int32 column)
{
    InterfacePtr<ITableModel> model(table, UseDefaultIID());
    InterfacePtr<ITextModel> story(model ? model->GetStory() : UIDRef::gNull, UseDefaultIID());
    if (!story) {
        return RangeData(0, 0);
    }
    // A cell counts as wrapped only when its first position is the start marker of an element
    // whose end marker is the cell's last position. For example, a cell [10, 17) with the
    // element's markers at 10 and 16 yields [11, 16). Otherwise the whole cell range is returned,
    // and a missing table or story gives (0, 0).
    const RangeData cell = model->GetCellRange(row, column);
    const UID first = story->GetMarkerElement(cell.Start());
    const bool wrapped = cell.Length() >= 2 && first.IsValid() &&
                         story->FindMarker(first, kFalse) == cell.Start() &&
                         story->FindMarker(first, kTrue) == cell.End() - 1;
    return wrapped ? RangeData(cell.Start() + 1, cell.End() - 1) : cell;
}

ErrorCode TypeInCell(TestHost& host, const UIDRef& table, int32 row, int32 column,
                     const std::string& text)
{
    InterfacePtr<ITableModel> model(table, UseDefaultIID());
    const RangeData cell = CellText(table, row, column);
    // The cell range is computed before the bounds check but is used only once row and column are
    // known to be within the table.
    if (!model || row < 0 || column < 0 || row >= model->GetRowCount() ||
        column >= model->GetColumnCount()) {
        return kFailure;
    }
    // Typing at cell.End() of the trimmed range puts the text before the element's end marker, so
    // in a wrapped cell it lands inside the element.
    return TextActions::Type(host, model->GetStory(), cell.End(), text);
}

bool SelectInCell(TestHost& host, const UIDRef& table, int32 row, int32 column, int32 start,
                  int32 length)
{
    InterfacePtr<ITableModel> model(table, UseDefaultIID());
    const RangeData cell = CellText(table, row, column);
    // The selection must fit inside the cell's text. With a text length of 5, start 2 and length 3
    // selects [Start + 2, Start + 5), while start 3 and length 3 is refused. A length of 0 gives a
    // caret.
    if (!model || row < 0 || column < 0 || row >= model->GetRowCount() ||
        column >= model->GetColumnCount() || start < 0 || length < 0 ||
        start + length > cell.Length()) {
        return false;
    }
    return SelectionActions::SelectText(host, model->GetStory(), cell.Start() + start,
                                        cell.Start() + start + length);
}

ErrorCode Tag(TestHost& host, const UIDRef& table)
{
    return host.Call([&] {
        // The element commands come from the utils boss; if that interface is missing, the result
        // is kFailure without tagging.
        InterfacePtr<IXMLElementCommands> commands(UtilsBoss::QueryUtils<IXMLElementCommands>());
        return commands ? commands->TagTable(table, WideString("Table"), WideString("Cell"), kTrue,
                                             nullptr)
                        : kFailure;
    });
}

// The cell's text as TextActions::DescribeStory writes a story's.
static std::string DescribeCell(const ITextModel* story, const RangeData& cell)
{
    std::string shown;
    // Each position prints as follows: a character with no owning element prints as its text; the
    // position of an element's end marker prints "]"; any other owned position prints "[tag|", or
    // "[?|" when the element cannot be instantiated. For example, a wrapped cell prints
    // "[Cell|Price]".
    for (int32 i = cell.Start(); i < cell.End(); ++i) {
        const UID owner = story->GetMarkerElement(i);
        if (!owner.IsValid()) {
            shown += StringUtils::ConvertWideStringToUTF8(story->GetText(i, 1));
        } else if (story->FindMarker(owner, kTrue) == i) {
            shown += "]";
        } else {
            InterfacePtr<IIDXMLElement> element(::GetDataBase(story), owner, UseDefaultIID());
            shown += "[" +
                     (element ? StringUtils::ConvertWideStringToUTF8(element->GetTagString())
                              : std::string("?")) +
                     "|";
        }
    }
    return shown;
}

std::string Describe(const UIDRef& table)
{
    InterfacePtr<ITableModel> model(table, UseDefaultIID());
    InterfacePtr<ITextModel> story(model ? model->GetStory() : UIDRef::gNull, UseDefaultIID());
    // Without a table model or its story, the whole description is "no table".
    if (!story) {
        return "no table";
    }
    std::ostringstream out;
    out << "table " << model->GetRowCount() << "x" << model->GetColumnCount() << " at "
        << model->GetAnchorIndex();
    // The tag is shown only when the table's content belongs to an XML element.
    InterfacePtr<IIDXMLElement> element(FindElementOfContent(table).Instantiate());
    if (element) {
        out << " <" << StringUtils::ConvertWideStringToUTF8(element->GetTagString()) << ">";
    }
    out << ":";
    for (int32 row = 0; row < model->GetRowCount(); ++row) {
        // Rows are separated by ";" and numbered from 1; cells within a row are separated by " /".
        out << (row > 0 ? ";" : "") << " row " << row + 1 << ":";
        for (int32 column = 0; column < model->GetColumnCount(); ++column) {
            out << (column > 0 ? " /" : "") << " "
                << DescribeCell(story, model->GetCellRange(row, column));
        }
    }
    return out.str();
}

}  // namespace TableActions
}  // namespace host
