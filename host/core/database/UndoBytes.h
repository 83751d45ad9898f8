#pragma once

#include "host/core/base/Types.h"

#include <array>
#include <cstddef>
#include <vector>

namespace host {

// Bytes an undo record keeps: exactly as many as it was given, never changed, in one block that
// every copy shares (one word a holder). A grid placing pastes thousands of copies of one frame,
// and the snapshots of their parts before the move and the binding are the same bytes again and
// again: RecentUndoBytes lets them share one block. Empty holds no block.
class UndoBytes {
public:
    UndoBytes() = default;
    explicit UndoBytes(const std::vector<uchar>& bytes);
    UndoBytes(const UndoBytes& other);
    UndoBytes(UndoBytes&& other) noexcept;
    UndoBytes& operator=(UndoBytes other) noexcept;
    ~UndoBytes();

    std::size_t Size() const;
    const uchar* Data() const;
    std::vector<uchar> ToVector() const;
    // Whether both hold the same bytes (the same block, or equal ones).
    bool SameBytes(const UndoBytes& other) const;

private:
    struct Block;
    Block* mBlock = nullptr;
};

// The last few distinct byte blocks an undo history kept, so that equal bytes recorded soon
// after share one block instead of each keeping its own.
class RecentUndoBytes {
public:
    // `bytes`, or a recent block with the same bytes, which it then shares.
    UndoBytes Share(UndoBytes bytes);
    // Lets go of the recent blocks.
    void Clear();

private:
    static constexpr std::size_t kKept = 8;
    std::array<UndoBytes, kKept> mRecent;
    std::size_t mNext = 0;
};

}  // namespace host
