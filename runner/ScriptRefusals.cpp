#include "runner/ScriptRefusals.h"

#include "binding/elements/DataFieldSessionQueries.h"
#include "binding/interfaces/IvlSuite.h"
#include "common/VLDocumentHelpers.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/TXPATH.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/strings/PMString.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ISpreadLayer.h"
#include "host/document/text/ITextModel.h"
#include "host/selection/ISelectionManager.h"
#include "host/services/scripting/ScriptID.h"
#include "panels/layout/LayoutFrameLayer.h"
#include "runner/NearestNames.h"
#include "runner/PlacingSelection.h"
#include "runner/ScriptWords.h"

namespace vlhost {

std::string DescribeRefusal(ErrorCode result)
{
    // The cause the failing command gave with the global error code (the runner clears both
    // before each line, so a cause is this line's).
    const std::string cause = result != kSuccess && ErrorUtils::PMGetGlobalErrorCode() == result
                                  ? ErrorUtils::PMGetGlobalErrorCause()
                                  : std::string();
    switch (result) {
    case kSuccess:
        return "done";
    case kFailure:
        // The host's one code for a command it did not do: its cause when the command gave
        // one; the line's own check names the cause where the runner can know it first.
        return "the host refused the command" + (cause.empty() ? "" : ": " + cause);
    case kScriptNotHandledError:
        return "the host refused it: no script handles that method or property";
    case kScriptParameterMissingError:
        return "the host refused it: a parameter the method needs is missing";
    case kScriptDataTypeError:
        return "the host refused it: a parameter is not of the type the method takes";
    default:
        return cause.empty() ? "the host refused it (error " + std::to_string(result) + ")"
                             : "the host refused it: " + cause;
    }
}

std::string DescribeItemsRefusal(const UIDList& items, ErrorCode result)
{
    if (!ErrorUtils::PMGetGlobalErrorCause().empty()) {
        return DescribeRefusal(result);
    }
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

// The paths of `fields` as a "did you mean" question, the first kMaxSuggested of them.
static std::string didYouMean(const std::vector<const TF::FieldBase*>& fields)
{
    constexpr std::size_t kMaxSuggested = 3;
    std::string suggested;
    for (std::size_t i = 0; i < fields.size() && i < kMaxSuggested; ++i) {
        suggested += (suggested.empty() ? "" : " or ") + fields[i]->getPathString();
    }
    return "did you mean " + suggested + (fields.size() > kMaxSuggested ? " (or another)" : "") +
           "?";
}

// The paths as a "did you mean" question, the first kMaxSuggested of them; empty for none.
static std::string didYouMean(const std::vector<TF::TXPATH>& paths)
{
    std::string suggested;
    for (const TF::TXPATH& path : paths) {
        suggested += (suggested.empty() ? "" : " or ") + path.getText();
    }
    return suggested.empty() ? std::string() : "did you mean " + suggested + "?";
}

// `path` with its record set (the root) named `root` and its record (the first step) `key`.
static TF::TXPATH mendedPath(const TF::TXPATH& path, const std::string& root,
                             const std::string& key)
{
    TF::TXPATH mended;
    mended.setRoot(root);
    for (std::size_t i = 0; i < path.getNodes().size(); ++i) {
        TF::TXNODE step = path.getNodes()[i];
        if (i == 0) {
            step.setName(key);
        }
        mended.addNode(step);
    }
    return mended;
}

// Why a path's record set or record is not in the session's data: the record sets nearest to
// the root typed, else the item ids of its record set nearest to the first step, each as the
// whole path with that step mended. Empty when nothing is near, or when both are there.
static std::string hintForRecordSteps(const TF::TXPATH& path)
{
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    const TF::DataManager* manager = data ? data->GetDataManager() : nullptr;
    if (manager == nullptr || path.getRoot().empty() || path.getNodes().empty()) {
        return std::string();
    }
    const std::string& key = path.getNodes().front().getName();
    std::vector<TF::TXPATH> suggested;
    const TF::RecordSet* set = manager->getRecordSet(path.getRoot());
    if (set == nullptr) {
        NearestNames nearest(path.getRoot());
        for (const TF::RecordSet* each : manager->getRecordSets(/*includeCustom=*/false)) {
            nearest.Offer(each->getName());
        }
        for (const std::string& name : nearest.Nearest()) {
            suggested.push_back(mendedPath(path, name, key));
        }
        return didYouMean(suggested);
    }
    if (set->findRecord(key) != nullptr) {
        return std::string();
    }
    // The ids are offered in order of arrival, so no key order is made for a refusal.
    NearestNames nearest(key);
    for (const TF::Record* record : set->getRecordsInArrivalOrder()) {
        nearest.Offer(record->getName());
    }
    for (const std::string& name : nearest.Nearest()) {
        suggested.push_back(mendedPath(path, path.getRoot(), name));
    }
    return didYouMean(suggested);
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
        return hintForRecordSteps(steps);
    }
    // The fields of the step's name with another index or none; else those whose name is the
    // step's in another case, or a letter or two from it (with the step's index when it has one).
    std::vector<const TF::FieldBase*> sameName;
    std::vector<std::string> names;
    for (const TF::FieldBase* child : parent->getChildren()) {
        if (child->getName() == last.getName()) {
            sameName.push_back(child);
        }
        names.push_back(child->getName());
    }
    if (!sameName.empty()) {
        return didYouMean(sameName);
    }
    std::vector<const TF::FieldBase*> nearName;
    for (const std::string& name : NearestWords(last.getName(), names)) {
        for (const TF::FieldBase* child : parent->getChildren()) {
            const bool sameIndex = !last.hasIndex() || child->getIndex() == last.getIndexNumber();
            if (child->getName() == name && sameIndex) {
                nearName.push_back(child);
            }
        }
    }
    if (!nearName.empty()) {
        return didYouMean(nearName);
    }
    const auto* record = dynamic_cast<const TF::Record*>(parent);
    if (record == nullptr) {
        return std::string();
    }
    // A CSV file's second column (index 1) becomes the record's item name, never a field: a step
    // of index 1, or without index, names it when no field has index 1.
    const bool itemName = !record->getItemName().empty() && last.getName() == record->getItemName();
    const bool nameColumn = (!last.hasIndex() || last.getIndexNumber() == 1) &&
                            parent->getChildrenByName(std::string()).count(1) == 0;
    if (!itemName && !nameColumn) {
        return std::string();
    }
    const std::vector<TF::FieldBase*> fields = parent->getChildren();
    return "the record's name is not a field" +
           (fields.empty() ? std::string()
                           : "; " + didYouMean(std::vector<const TF::FieldBase*>(fields.begin(),
                                                                                 fields.end())));
}

std::string WhyPlacingRecordsStops(IActiveContext* context)
{
    const PlacingSelection placing(context);
    if (!placing.IsComplete()) {
        return std::string();
    }
    IvlSuite* suite = placing.mSuite.get();
    const std::vector<TF::Record*>& selected = placing.mRecords;
    if (selected.empty()) {
        return "no record is selected in the record list: select the records to place in the "
               "\"Records\" panel first (select-rows)";
    }
    const bool layoutFrames = HasLayoutFrameLayer(nullptr, placing.mDocument) != kFalse;
    if (selected.size() == 1) {
        const std::vector<TF::FieldBase*> fields = selected.front()->getDescendants();
        if (suite->CanApplyDataFields(&fields) != kFalse) {
            return std::string();
        }
        return std::string("one record is selected: its fields go into the data fields of "
                           "their codes that the selected items hold, and nothing selected takes "
                           "data fields; select the frames that hold its data fields (made with "
                           "insert-fields, bind or the frame definitions), or a range of text "
                           "to insert its fields into") +
               (layoutFrames ? " (layout frames take two or more records)" : "");
    }
    const std::vector<TF::FieldBase*> noFields;
    if (selected.size() < 2 || layoutFrames || suite->CanApplyDataFields(&noFields) != kFalse) {
        return std::string();
    }
    return std::to_string(selected.size()) +
           " records are selected and there is nothing to place them into: select the frames "
           "that hold data fields of their codes, to be copied for each record, or draw layout "
           "frames with the layout frame tool";
}

}  // namespace vlhost
