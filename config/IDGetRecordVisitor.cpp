#include "config/IDGetRecordVisitor.h"

#include "common/VLDocumentHelpers.h"
#include "config/IVLDataDiff.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/Record.h"
#include "host/core/objectmodel/InterfacePtr.h"

// Values of the state-filter option.
static constexpr uint32 kDropEqual = 1;
static constexpr uint32 kKeepEqualOnly = 2;
static constexpr uint32 kKeepSourceOnly = 3;
static constexpr uint32 kKeepSessionOnly = 4;
static constexpr uint32 kKeepCombinedOnly = 5;

namespace TF {

// The state filter's bits of the four difference states (equal, data only, document only,
// different).
static constexpr std::uint32_t kEveryStateMask = 0xF;

IDGetRecordVisitor::IDGetRecordVisitor(const std::string& recordSetName, const RecordFilter& filter)
    : GetRecordVisitor(recordSetName, filter),
      mKeepsEveryState((filter.stateMask & kEveryStateMask) == kEveryStateMask)
{}

IDGetRecordVisitor::~IDGetRecordVisitor() = default;

std::uint32_t IDGetRecordVisitor::getRecordFlags(const Record* record)
{
    // Finding a record's flags walks every field below it; the answer cannot drop the record.
    if (mKeepsEveryState) {
        return kNoDifferenceFlags;
    }
    InterfacePtr<IvlDataRecordSetContena> data(QuerySessionWorkspace(), UseDefaultIID());
    return data != nullptr ? data->GetRecordDiffFlags(record) : kNoDifferenceFlags;
}

std::string IDGetRecordVisitor::convertValue(const std::string& text)
{
    return text;
}

bool IDGetRecordVisitor::isDifferenceFilterOn()
{
    // Asked for every record; the mode cannot change while the records are collected.
    if (!mDifferenceFilterOn) {
        InterfacePtr<IVLDataDiff> diff(QuerySessionWorkspace(), UseDefaultIID());
        mDifferenceFilterOn = diff != nullptr && diff->GetSourceMode() != 0;
    }
    return *mDifferenceFilterOn;
}

bool IDGetRecordVisitor::isExcludedByDifference(const Record* record)
{
    InterfacePtr<IVLDataDiff> diff(QuerySessionWorkspace(), UseDefaultIID());
    if (diff == nullptr) {
        return false;
    }
    const uint32 state = diff->GetDifferenceState(record);
    switch (diff->GetDiffOptions().second) {
    case kDropEqual:
        return state == kVLDiffBoth;
    case kKeepEqualOnly:
        return state != kVLDiffBoth;
    case kKeepSourceOnly:
        return state != kVLDiffSourceOnly;
    case kKeepSessionOnly:
        return state != kVLDiffDestinationOnly;
    case kKeepCombinedOnly:
        return state == kVLDiffDestinationOnly || state == kVLDiffSourceOnly ||
               state == kVLDiffBoth;
    default:
        return false;
    }
}

}  // namespace TF
