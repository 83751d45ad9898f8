#pragma once

#include <cstddef>
#include <memory>

class IPMUnknown;

namespace host {

// One change of an implementation's persistent data as undo keeps it, for an implementation
// whose state is too large to copy before each change (a story's text): the edit knows how to
// put its part of the state back, and costs memory in proportion to the change, not to the
// state. Edits are immutable once recorded; the undo record that keeps one owns it.
class PartEdit {
public:
    virtual ~PartEdit() = default;

    // Applies the edit to `implementation` (one of the kind it was recorded for) and answers
    // the edit that reverts what it did; null when the implementation is not of that kind.
    virtual std::unique_ptr<const PartEdit> ApplyTo(IPMUnknown& implementation) const = 0;
    // About how many bytes the edit holds.
    virtual std::size_t GetByteSize() const = 0;
};

// What PreDirty does for an implementation that records its changes as edits, given the edit
// that reverts the change it is about to make: marks the database dirty and counts the call,
// and records `revert` in the open undo step (unless the step already holds the
// implementation's whole state since the innermost running command began).
void PreDirtyPartEdit(const IPMUnknown* boss, const IPMUnknown* implementation,
                      std::unique_ptr<const PartEdit> revert);

}  // namespace host
