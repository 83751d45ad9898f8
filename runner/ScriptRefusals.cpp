#include "runner/ScriptRefusals.h"

#include "binding/elements/DataFieldSessionQueries.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/TXPATH.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ISpreadLayer.h"
#include "host/document/text/ITextModel.h"
#include "host/services/scripting/ScriptID.h"

namespace vlhost {

std::string DescribeRefusal(ErrorCode result)
{
    switch (result) {
    case kSuccess:
        return "done";
    case kFailure:
        // The host's one code for a command it did not do: the line's own check names the
        // cause where the runner can know it first.
        return "the host refused the command";
    case kScriptNotHandledError:
        return "the host refused it: no script handles that method or property";
    case kScriptParameterMissingError:
        return "the host refused it: a parameter the method needs is missing";
    case kScriptDataTypeError:
        return "the host refused it: a parameter is not of the type the method takes";
    default:
        return "the host refused it (error " + std::to_string(result) + ")";
    }
}

std::string DescribeItemsRefusal(const UIDList& items, ErrorCode result)
{
    for (int32 i = 0; i < items.Length(); ++i) {
        InterfacePtr<IHierarchy> hierarchy(items.GetRef(i), UseDefaultIID());
        InterfacePtr<ISpreadLayer> layer(
            hierarchy ? UIDRef(items.GetDataBase(), hierarchy->GetLayerUID()) : UIDRef(),
            UseDefaultIID());
        if (layer && layer->IsLocked()) {
            return DescribeRefusal(result) + ": the item is on the locked layer \"" +
                   layer->GetName().GetUTF8String() + "\"";
        }
    }
    return DescribeRefusal(result);
}

bool CheckStoryIndices(const UIDRef& story, int32 start, int32 end, std::string& problem)
{
    InterfacePtr<ITextModel> model(story, UseDefaultIID());
    if (!model) {
        problem = "the item has no story";
        return false;
    }
    // The end-of-story character is not counted: the caret can stand before it, not after.
    const int32 length = model->TotalLength() - 1;
    for (const int32 index : {start, end}) {
        if (index < 0 || index > length) {
            problem = "index " + std::to_string(index) +
                      " is past the end of the story, which is " + std::to_string(length) +
                      (length == 1 ? " character" : " characters") + " long (indices 0 to " +
                      std::to_string(length) + ")";
            return false;
        }
    }
    if (end < start) {
        problem = "the range ends at " + std::to_string(end) + ", before its start " +
                  std::to_string(start);
        return false;
    }
    return true;
}

std::string HintForFieldPath(const std::string& path)
{
    const TF::TXPATH steps(path);
    if (steps.getNodes().empty()) {
        return std::string();
    }
    const TF::TXNODE& last = steps.getNodes().back();
    const std::string parentPath = steps.getParentPath().toString();
    auto* parent =
        dynamic_cast<TF::FieldSet*>(FindFieldByPathText(WideString(PMString(parentPath))));
    if (parent == nullptr) {
        return std::string();
    }
    std::string suggested;
    std::size_t count = 0;
    for (const auto& [index, child] : parent->getChildrenByName(last.getName())) {
        (void)index;
        if (++count <= 3) {
            suggested += (suggested.empty() ? "" : " or ") + child->getPathString();
        }
    }
    if (!suggested.empty()) {
        return "did you mean " + suggested + (count > 3 ? " (or another index)" : "") + "?";
    }
    const auto* record = dynamic_cast<const TF::Record*>(parent);
    if (record == nullptr) {
        return std::string();
    }
    // A CSV file's second column (index 1) becomes the record's item name, never a field.
    const bool itemName = !record->getItemName().empty() && last.getName() == record->getItemName();
    const bool nameColumn = last.getIndexNumber() == 1 && last.hasIndex() &&
                            parent->getChildrenByName(std::string()).count(1) == 0;
    return itemName || nameColumn ? "the record's name is not a field" : std::string();
}

}  // namespace vlhost
