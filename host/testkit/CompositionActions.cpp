/*
 * Drives text attributes, frame threading and column counts through host commands, and reads
 * attributes and column layout back for checks. Each changing action runs inside host.Call and
 * builds or creates a command boss, fills it and runs it with CmdUtils::ProcessCommand. It answers
 * the command's error code, or kFailure when an interface is missing. The readers query interfaces
 * on a story or frame directly, without host.Call, and answer nothing or an empty string when the
 * object lacks them.
 */
#include "host/testkit/CompositionActions.h"

#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/data/IIntData.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/CompositionIDs.h"
#include "host/core/ids/TextIDs.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/text/ITextModelCmds.h"
#include "host/document/text/attributes/AttributeBossList.h"
#include "host/document/text/attributes/ITextAttribute.h"
#include "host/document/text/attributes/ITextAttributeReport.h"
#include "host/document/text/composition/ITextColumn.h"
#include "host/document/text/composition/StoryComposition.h"
#include "host/testkit/TestHost.h"

#include <memory>
#include <sstream>

namespace host {
namespace CompositionActions {

ErrorCode ApplyAttribute(TestHost& host, const UIDRef& story, int32 start, int32 length,
                         ClassID attributeClass, PMReal value)
{
    // The lambda's ErrorCode is what host.Call hands back, and so what ApplyAttribute answers.
    return host.Call([&] {
        auto list = std::make_shared<AttributeBossList>();
        InterfacePtr<ITextAttrRealNumber> attribute(
            CreateObject2<ITextAttrRealNumber>(GetObjectModelInstance(), attributeClass));
        // attributeClass must name a boss with ITextAttrRealNumber; any other class fails here,
        // before a command is built.
        if (!attribute) {
            return kFailure;
        }
        attribute->Set(value);
        // The list receives the attribute through its ITextAttribute interface, a second interface
        // of the same boss.
        list->ApplyAttribute(InterfacePtr<ITextAttribute>(attribute, UseDefaultIID()).get());
        InterfacePtr<ITextModelCmds> commands(story, UseDefaultIID());
        InterfacePtr<ICommand> command(
            commands ? commands->ApplyCmd(start, length, list, kCharAttrStrandBoss) : nullptr);
        // A story without ITextModelCmds, or a command that could not be made, answers kFailure
        // without processing anything.
        return command ? CmdUtils::ProcessCommand(command) : kFailure;
    });
}

std::optional<PMReal> ReadAttribute(const UIDRef& story, int32 start, int32 end,
                                    ClassID attributeClass)
{
    InterfacePtr<ITextAttributeReport> report(story, UseDefaultIID());
    int32 count = 0;
    // count receives the report's own count and is not used after this.
    InterfacePtr<IPMUnknown> attribute(
        report ? report->QueryAttributeAt(start, end, RangeData::kLeanForward, attributeClass,
                                          count, kFalse)
               : nullptr);
    // The attribute is read only through ITextAttrRealNumber, so an attribute of another kind
    // answers nothing, as does a story with no report.
    InterfacePtr<ITextAttrRealNumber> value(attribute, UseDefaultIID());
    return value ? std::optional<PMReal>(value->Get()) : std::nullopt;
}

ErrorCode Link(TestHost& host, const UIDRef& first, const UIDRef& next)
{
    return host.Call([&] {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kLinkTextFramesCmdBoss));
        if (!command) {
            return kFailure;
        }
        // The item list holds first, then next. Only next's UID is taken, so next is expected in
        // first's database.
        UIDList frames(first);
        frames.Insert(next.GetUID());
        command->SetItemList(frames);
        return CmdUtils::ProcessCommand(command);
    });
}

ErrorCode SetColumns(TestHost& host, const UIDRef& frame, int32 count)
{
    return host.Call([&] {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetTextColumnsCmdBoss));
        // The count travels on the command's IIntData. A command that could not be created also
        // ends here, since a null command has no IIntData.
        InterfacePtr<IIntData> data(command, UseDefaultIID());
        if (!data) {
            return kFailure;
        }
        data->Set(count);
        command->SetItemList(UIDList(frame));
        return CmdUtils::ProcessCommand(command);
    });
}

std::string DescribeColumns(const UIDRef& frame)
{
    InterfacePtr<IHierarchy> hierarchy(frame, UseDefaultIID());
    // The frame's first child is taken as the multi-column item, and its ITextColumnCount decides
    // how many of its children are read as columns.
    InterfacePtr<IHierarchy> multiColumn(hierarchy ? hierarchy->QueryChild(0) : nullptr);
    InterfacePtr<ITextColumnCount> count(multiColumn, UseDefaultIID());
    if (!count) {
        return "";
    }
    std::ostringstream out;
    for (int32 i = 0; i < count->GetColumnCount(); ++i) {
        InterfacePtr<IHierarchy> child(multiColumn->QueryChild(i));
        InterfacePtr<ITextColumn> column(child, UseDefaultIID());
        // A child without ITextColumn is skipped and prints nothing.
        if (column) {
            const int32 start = column->GetTextStart();
            // Each column prints a half-open range: a column starting at 16 with span 4 prints
            // "[16, 20) ".
            out << "[" << start << ", " << start + column->GetTextSpan() << ") ";
        }
    }
    // Overset or fits is appended after the columns, even when no column printed.
    out << (HasOversetText(frame) ? "overset" : "fits");
    return out.str();
}

}  // namespace CompositionActions
}  // namespace host
