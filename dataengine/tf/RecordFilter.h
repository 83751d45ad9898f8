#pragma once

#include "dataengine/tf/DifferenceState.h"
#include "dataengine/tf/TXPATH.h"

#include <cstdint>
#include <string>
#include <vector>

// The record filter of the record list: which difference states and ignore marks pass, and up
// to three field conditions. The session holds one (always with three condition rows) and hands
// a copy to TF::GetRecordVisitor, which applies it.

// Bits of RecordFilter::stateMask, one per difference category of a record: the category's own
// difference state bit.
constexpr std::uint32_t kStateMaskEqual = TF::kDiffEqual;
constexpr std::uint32_t kStateMaskDataOnly = TF::kDiffDataOnly;
constexpr std::uint32_t kStateMaskDocumentOnly = TF::kDiffDocumentOnly;
constexpr std::uint32_t kStateMaskDifferent = TF::kDiffDifferent;
constexpr std::uint32_t kStateMaskAll =
    kStateMaskEqual | kStateMaskDataOnly | kStateMaskDocumentOnly | kStateMaskDifferent;

// Values of RecordFilter::matchMode.
constexpr std::int32_t kMatchAllConditions = 0;  // every condition in force must match
constexpr std::int32_t kMatchAnyCondition = 1;   // one matching condition in force suffices

// Number of condition rows the session keeps.
constexpr std::size_t kRecordFilterConditionCount = 3;

// One condition row: a field (its position in the filter dialog's field list, 0-based, and the
// path of its format entry relative to a record) and the text to compare with. The row is in
// force when a field is chosen (fieldIndex 0 or more) and the value is not empty.
struct RecordFilterCondition {
    std::int32_t fieldIndex = -1;
    TF::TXPATH path;
    std::string value;

    bool isInForce() const { return fieldIndex >= 0 && !value.empty(); }
};

struct RecordFilter {
    std::uint32_t stateMask = kStateMaskAll;
    // A record whose "has an ignored field" answer equals passIgnoreMark always passes; one whose
    // answer equals dropIgnoreMark (and not passIgnoreMark) is dropped.
    bool passIgnoreMark = true;
    bool dropIgnoreMark = true;
    std::vector<RecordFilterCondition> conditions =
        std::vector<RecordFilterCondition>(kRecordFilterConditionCount);
    std::int32_t matchMode = kMatchAllConditions;
    // False: the field text must equal the value; true: it must contain it.
    bool partialMatch = false;
};
