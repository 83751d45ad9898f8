#pragma once

#include <cstdint>

namespace TF {

// The difference states that the difference check records per node, and that records, record
// lists and reports read back: one bit per finding, ORed up a subtree (a record holds the OR of
// the states below it). The one definition of these bits; everything else includes this file.
constexpr std::int32_t kDiffBothFieldSets = 0x0;  // a managed field set against a data set
constexpr std::int32_t kDiffEqual = 0x1;          // the document's and the data's values agree
constexpr std::int32_t kDiffDataOnly = 0x2;       // a data item without counterpart in the document
constexpr std::int32_t kDiffDocumentOnly = 0x4;   // no data item at the managed path
constexpr std::int32_t kDiffDifferent = 0x8;      // values differ, or a field against a set

// The state of a node for which none was recorded: data only.
constexpr std::int32_t kNoDifferenceState = kDiffDataOnly;
// The same as an unsigned flag word, as records are asked for their flags.
constexpr std::uint32_t kNoDifferenceFlags = kDiffDataOnly;

// Whether a flag word holds the given difference bit.
constexpr bool HasDiffFlag(std::uint32_t flags, std::int32_t flag)
{
    return (flags & static_cast<std::uint32_t>(flag)) != 0;
}

// The state the difference check recorded on a managed item. It counts only while its run is the
// edition's current one (DataEntry::getStateRun): clearing the states starts another run, which
// makes every recorded state void at once. Before it compares the items of a run, the check marks
// those it gives their texts again as placed in that run, with no state yet.
struct RecordedState {
    std::uint32_t run = 0;
    std::int32_t state = kNoDifferenceState;

    // Whether a state was recorded in the run `current`.
    bool isRecordedIn(std::uint32_t current) const { return run == current && state != kPlaced; }
    // Whether the item was placed or given a state in the run `current`.
    bool isPlacedIn(std::uint32_t current) const { return run == current; }
    void markPlaced(std::uint32_t current) { *this = RecordedState{current, kPlaced}; }

private:
    static constexpr std::int32_t kPlaced = -1;  // placed, no state recorded yet
};

}  // namespace TF
