#include "runner/ScriptRefusals.h"

#include "binding/elements/DataFieldSessionQueries.h"
#include "binding/interfaces/IvlSuite.h"
#include "common/VLDocumentHelpers.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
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

#include <algorithm>
#include <string>
#include <vector>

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

// The session's value field (a field that holds a value, not a field set) at `path`, as the
// verbs that take a data path find it; null when there is none.
static const TF::Field* findValueField(const std::string& path)
{
    return dynamic_cast<const TF::Field*>(FindFieldByPathText(WideString(PMString(path))));
}

// The paths suggested for a mistyped one, each accepted as given: a path goes in only when the
// session's data has a value field at it.
class SuggestedPaths {
public:
    // Adds the path when it resolves and is not there yet.
    void Add(const std::string& path)
    {
        if (std::find(mPaths.begin(), mPaths.end(), path) == mPaths.end() &&
            findValueField(path) != nullptr) {
            mPaths.push_back(path);
        }
    }
    void Add(const TF::FieldBase& field) { Add(field.getPathString()); }
    bool empty() const { return mPaths.empty(); }

    // The paths as a "did you mean" question, the first kMaxSuggested of them; empty for none.
    std::string Question() const
    {
        constexpr std::size_t kMaxSuggested = 3;
        std::string suggested;
        for (std::size_t i = 0; i < mPaths.size() && i < kMaxSuggested; ++i) {
            suggested += (suggested.empty() ? "" : " or ") + mPaths[i];
        }
        return suggested.empty() ? std::string()
                                 : "did you mean " + suggested +
                                       (mPaths.size() > kMaxSuggested ? " (or another)" : "") + "?";
    }

private:
    std::vector<std::string> mPaths;
};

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

// The value fields among `fields`.
static std::vector<const TF::Field*> valueFields(const std::vector<TF::FieldBase*>& fields)
{
    std::vector<const TF::Field*> values;
    for (const TF::FieldBase* field : fields) {
        if (const auto* value = dynamic_cast<const TF::Field*>(field)) {
            values.push_back(value);
        }
    }
    return values;
}

// The value fields of `parent` meant by the last step: those of its name with another index
// or none; else those whose name is the step's in another case, or a letter or two from it
// (with the step's index when it has one).
static void suggestFieldsOf(const TF::FieldSet& parent, const TF::TXNODE& last,
                            SuggestedPaths& suggested)
{
    const std::vector<const TF::Field*> fields = valueFields(parent.getChildren());
    bool sameName = false;
    for (const TF::Field* field : fields) {
        if (field->getName() == last.getName()) {
            suggested.Add(*field);
            sameName = true;
        }
    }
    if (sameName) {
        return;
    }
    NearestNames nearest(last.getName());
    for (const TF::Field* field : fields) {
        nearest.Offer(field->getName());
    }
    for (const std::string& name : nearest.Nearest()) {
        for (const TF::Field* field : fields) {
            const bool sameIndex = !last.hasIndex() || field->getIndex() == last.getIndexNumber();
            if (field->getName() == name && sameIndex) {
                suggested.Add(*field);
            }
        }
    }
}

// How many wrong steps a suggestion mends at most: the record set, the record and the field.
static constexpr int kMaxMendedSteps = 3;

// Adds the paths near `path` that the session's data has: the path itself when it resolves,
// else, when its parent is there, the fields of the parent meant by its last step; else the
// path with its record set mended to those nearest to the root typed, or with its record mended
// to the item ids of its record set nearest to the first step, each followed on until it
// resolves (a record set in another case whose record and field are mistyped too).
static void suggestPathsNear(const TF::TXPATH& path, const TF::DataManager& manager, int stepsLeft,
                             SuggestedPaths& suggested)
{
    if (findValueField(path.getText()) != nullptr) {
        suggested.Add(path.getText());
        return;
    }
    if (stepsLeft == 0 || path.getNodes().empty()) {
        return;
    }
    const std::string parentPath = path.getParentPath().toString();
    if (const auto* parent =
            dynamic_cast<TF::FieldSet*>(FindFieldByPathText(WideString(PMString(parentPath))))) {
        suggestFieldsOf(*parent, path.getNodes().back(), suggested);
        return;
    }
    if (path.getRoot().empty()) {
        return;
    }
    const std::string& key = path.getNodes().front().getName();
    const TF::RecordSet* set = manager.getRecordSet(path.getRoot());
    if (set == nullptr) {
        NearestNames nearest(path.getRoot());
        for (const TF::RecordSet* each : manager.getRecordSets(/*includeCustom=*/false)) {
            nearest.Offer(each->getName());
        }
        for (const std::string& name : nearest.Nearest()) {
            suggestPathsNear(mendedPath(path, name, key), manager, stepsLeft - 1, suggested);
        }
        return;
    }
    if (set->findRecord(key) != nullptr) {
        return;
    }
    // The ids are offered in order of arrival, so no key order is made for a refusal.
    NearestNames nearest(key);
    for (const TF::Record* record : set->getRecordsInArrivalOrder()) {
        nearest.Offer(record->getName());
    }
    for (const std::string& name : nearest.Nearest()) {
        suggestPathsNear(mendedPath(path, path.getRoot(), name), manager, stepsLeft - 1, suggested);
    }
}

std::string HintForFieldPath(const std::string& path)
{
    const TF::TXPATH steps(path);
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    const TF::DataManager* manager = data ? data->GetDataManager() : nullptr;
    if (steps.getNodes().empty() || manager == nullptr) {
        return std::string();
    }
    SuggestedPaths suggested;
    // A field set where a value is wanted: the values it holds.
    if (const auto* set =
            dynamic_cast<const TF::FieldSet*>(FindFieldByPathText(WideString(PMString(path))))) {
        for (const TF::Field* field : valueFields(set->getChildren())) {
            suggested.Add(*field);
        }
        return "it holds fields, not a value" +
               (suggested.empty() ? std::string() : "; " + suggested.Question());
    }
    suggestPathsNear(steps, *manager, kMaxMendedSteps, suggested);
    if (!suggested.empty()) {
        return suggested.Question();
    }
    const TF::TXNODE& last = steps.getNodes().back();
    const auto* record = dynamic_cast<const TF::Record*>(
        FindFieldByPathText(WideString(PMString(steps.getParentPath().toString()))));
    if (record == nullptr) {
        return std::string();
    }
    // A CSV file's second column (index 1) becomes the record's item name, never a field: a step
    // of index 1, or without index, names it when no field has index 1.
    const bool itemName = !record->getItemName().empty() && last.getName() == record->getItemName();
    const bool nameColumn = (!last.hasIndex() || last.getIndexNumber() == 1) &&
                            record->getChildrenByName(std::string()).count(1) == 0;
    if (!itemName && !nameColumn) {
        return std::string();
    }
    for (const TF::Field* field : valueFields(record->getChildren())) {
        suggested.Add(*field);
    }
    return "the record's name is not a field" +
           (suggested.empty() ? std::string() : "; " + suggested.Question());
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
