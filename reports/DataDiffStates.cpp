#include "reports/DataDiffStates.h"

#include "config/IVLDataDiff.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/Record.h"

void DataDiffStates::Clear()
{
    mStates.Clear();
    mAdopted.clear();
}

void DataDiffStates::AddRecordSet(const std::vector<TF::Record*>& sourceRecords,
                                  const std::string& setName, const TF::DataManager& destination)
{
    // Records most often hold alike trees: the first one tells how large the table grows.
    if (!sourceRecords.empty() && sourceRecords.front() != nullptr) {
        const std::size_t perRecord = 1 + sourceRecords.front()->getDescendants().size();
        mStates.Reserve(mStates.Size() + sourceRecords.size() * perRecord);
    }
    for (const TF::Record* record : sourceRecords) {
        if (record == nullptr) {
            continue;
        }
        const TF::Record* counterpart =
            destination.findRecord(setName, record->getName(), /*withManaged=*/false);
        mStates.Insert(record, counterpart != nullptr ? kVLDiffBoth : kVLDiffSourceOnly);
        mStates.Merge(record, WalkChildren(*record, *record, counterpart));
    }
}

// The session's node one step below `counterpart` (null: none) along the source node's step,
// as a path look-up finds it: the child of that name and index number (1 without index); below
// a field the field itself answers.
static const TF::FieldBase* stepDown(const TF::FieldBase* counterpart, const TF::FieldBase& step)
{
    if (counterpart == nullptr) {
        return nullptr;
    }
    if (const auto* set = dynamic_cast<const TF::FieldSet*>(counterpart)) {
        return set->getChild(step.getStepName(), step.getStepIndex());
    }
    return counterpart;
}

// The state of a source node against its counterpart in the session data (null: none).
static uint32 stateAgainst(const TF::FieldBase& node, const TF::FieldBase* counterpart)
{
    if (counterpart == nullptr) {
        return kVLDiffSourceOnly;
    }
    const auto* sourceField = dynamic_cast<const TF::Field*>(&node);
    const auto* sessionField = dynamic_cast<const TF::Field*>(counterpart);
    if (sourceField != nullptr && sessionField != nullptr &&
        sourceField->getValue() != sessionField->getValue()) {
        return kVLDiffValueDiffers;
    }
    return kVLDiffBoth;
}

// The walk goes as deep as the data nests, which the loader keeps within kMaxFieldSetLevels.
uint32 DataDiffStates::WalkChildren(const TF::FieldSet& sourceSet, const TF::FieldBase& first,
                                    const TF::FieldBase* counterpart)
{
    uint32 below = 0;
    for (const TF::FieldBase* child : sourceSet.getChildren()) {
        const TF::FieldBase* childFirst = FindFirst(first, *child);
        if (childFirst == nullptr) {
            childFirst = child;
            mAdopted[&first].push_back(child);
        }
        const TF::FieldBase* childCounterpart = stepDown(counterpart, *child);
        const uint32 state = stateAgainst(*child, childCounterpart);
        mStates.Insert(childFirst, state);
        uint32 inside = 0;
        if (const auto* childSet = dynamic_cast<const TF::FieldSet*>(child)) {
            inside = WalkChildren(*childSet, *childFirst, childCounterpart);
            mStates.Merge(childFirst, inside);
        }
        below |= state | inside;
    }
    return below;
}

const TF::FieldBase* DataDiffStates::FindFirst(const TF::FieldBase& parentFirst,
                                               const TF::FieldBase& step) const
{
    if (const auto* set = dynamic_cast<const TF::FieldSet*>(&parentFirst)) {
        if (const TF::FieldBase* found =
                set->findChildByStepText(step.getStepName(), step.getIndexText())) {
            return found;
        }
    }
    const auto adopted = mAdopted.find(&parentFirst);
    if (adopted != mAdopted.end()) {
        for (const TF::FieldBase* node : adopted->second) {
            if (node->getStepName() == step.getStepName() &&
                node->getIndexText() == step.getIndexText()) {
                return node;
            }
        }
    }
    return nullptr;
}

bool DataDiffStates::Find(const TF::FieldBase& node, const std::string& setName,
                          const TF::DataManager& source, uint32& state) const
{
    if (mStates.Empty()) {
        return false;
    }
    // The steps from the node up to its record, the node first.
    std::vector<const TF::FieldBase*> steps;
    const TF::FieldBase* current = &node;
    const TF::Record* record = nullptr;
    while (current != nullptr && record == nullptr) {
        record = dynamic_cast<const TF::Record*>(current);
        if (record == nullptr) {
            steps.push_back(current);
            current = current->getParentField();
        }
    }
    if (record == nullptr) {
        return false;
    }
    const TF::FieldBase* first = source.findRecord(setName, record->getName(), false);
    for (auto step = steps.rbegin(); step != steps.rend() && first != nullptr; ++step) {
        first = FindFirst(*first, **step);
    }
    if (first == nullptr) {
        return false;
    }
    const uint32* found = mStates.Find(first);
    if (found == nullptr) {
        return false;
    }
    state = *found;
    return true;
}
