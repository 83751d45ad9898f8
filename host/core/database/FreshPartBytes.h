#pragma once

#include "host/core/base/Types.h"
#include "host/core/objectmodel/Boss.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

struct FactoryRecord;

namespace host {

// What a freshly made implementation of a persistent part writes: the state a part holds while
// it is not made. A reader of a boss's stored data leaves such a part unmade when the stored
// bytes are exactly these, so that pasted copies and restored objects do not make
// implementations that only hold their defaults (a document holds many thousands of objects).
// The bytes last written are remembered per factory record, which tells at once that different
// bytes are not fresh; equal bytes are confirmed with a fresh implementation each time (a TemporaryPart, which makes no real part), so an
// implementation whose constructor takes its state from its surroundings is never mistaken.
class FreshPartBytes {
public:
    // Whether the `size` bytes at `bytes` are what a fresh implementation of `part`'s record
    // writes on `boss`.
    bool AreFresh(const Boss& boss, const Boss::Part& part, const uchar* bytes, std::size_t size);

private:
    std::unordered_map<const FactoryRecord*, std::vector<uchar>> mLastWritten;
};

}  // namespace host
