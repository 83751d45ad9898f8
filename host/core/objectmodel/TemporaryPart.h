#pragma once

#include "host/core/base/TypedID.h"

#include <cstddef>

class IPMUnknown;

namespace host {

class Boss;

// A fresh implementation of a part that its boss has not made, made on that boss (as making the
// part would construct it) for a read or a comparison, and destroyed with this object; the boss
// keeps a reference meanwhile. While it lives, from before its constructor to after its
// destructor, the part's slot is marked as being made: asking the boss for the interface answers
// null, as while the part itself is made, so nothing that the temporary or its reader asks of the
// boss makes the real part. Empty (Get() null, nothing made) when the class lacks the interface
// or the part is made or being made.
class TemporaryPart {
public:
    TemporaryPart(const Boss& boss, PMIID interfaceID);
    ~TemporaryPart();
    TemporaryPart(const TemporaryPart&) = delete;
    TemporaryPart& operator=(const TemporaryPart&) = delete;

    IPMUnknown* Get() const { return mImplementation; }

private:
    const Boss& mBoss;
    std::size_t mIndex = 0;
    IPMUnknown* mImplementation = nullptr;
};

}  // namespace host
