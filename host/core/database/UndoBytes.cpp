/*
 * Keeps undo bytes in one allocation, a holder count and a size followed by the bytes, which every
 * copy shares. RecentUndoBytes keeps a ring of recent blocks and hands back a kept block whose
 * bytes equal a new one.
 */
#include "host/core/database/UndoBytes.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace host {

// The shared block: how many UndoBytes hold it, its size, then its bytes.
struct UndoBytes::Block {
    std::size_t mHolders;
    std::size_t mSize;

    uchar* Bytes() { return reinterpret_cast<uchar*>(this + 1); }
};

UndoBytes::UndoBytes(const std::vector<uchar>& bytes)
{
    if (bytes.empty()) {
        return;
    }
    // The header and the bytes share one allocation, so Bytes() is the address just past the
    // header.
    void* memory = ::operator new(sizeof(Block) + bytes.size());
    mBlock = new (memory) Block{1, bytes.size()};
    std::memcpy(mBlock->Bytes(), bytes.data(), bytes.size());
}

UndoBytes::UndoBytes(const UndoBytes& other) : mBlock(other.mBlock)
{
    if (mBlock) {
        ++mBlock->mHolders;
    }
}

UndoBytes::UndoBytes(UndoBytes&& other) noexcept : mBlock(std::exchange(other.mBlock, nullptr)) {}

// Taking `other` by value serves both copy and move; the old block leaves with `other`, whose
// destructor releases it.
UndoBytes& UndoBytes::operator=(UndoBytes other) noexcept
{
    std::swap(mBlock, other.mBlock);
    return *this;
}

UndoBytes::~UndoBytes()
{
    // The last holder frees the memory with the operator delete that matches its operator new.
    if (mBlock && --mBlock->mHolders == 0) {
        mBlock->~Block();
        ::operator delete(mBlock);
    }
}

std::size_t UndoBytes::Size() const
{
    return mBlock ? mBlock->mSize : 0;
}

const uchar* UndoBytes::Data() const
{
    return mBlock ? mBlock->Bytes() : nullptr;
}

std::vector<uchar> UndoBytes::ToVector() const
{
    return std::vector<uchar>(Data(), Data() + Size());
}

bool UndoBytes::SameBytes(const UndoBytes& other) const
{
    return mBlock == other.mBlock ||
           (Size() == other.Size() && std::memcmp(Data(), other.Data(), Size()) == 0);
}

UndoBytes RecentUndoBytes::Share(UndoBytes bytes)
{
    if (bytes.Size() == 0) {
        return bytes;
    }
    const auto same = std::find_if(mRecent.begin(), mRecent.end(), [&bytes](const UndoBytes& kept) {
        return kept.Size() != 0 && kept.SameBytes(bytes);
    });
    if (same != mRecent.end()) {
        return *same;
    }
    // The ring overwrites its oldest entry, so the ninth distinct block replaces the first.
    mRecent[mNext] = bytes;
    mNext = (mNext + 1) % kKept;
    return bytes;
}

void RecentUndoBytes::Clear()
{
    mRecent = {};
    mNext = 0;
}

}  // namespace host
