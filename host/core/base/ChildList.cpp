/*
 * Every read and edit first checks mChunked: while it is set the ChunkedChildList answers,
 * otherwise the children are the first mShortCount entries of mShort. Insert moves a full short
 * list into chunks before adding a fourth child, and RemoveAt moves a chunked list back once it
 * holds kShortAtOrBelow (one) child or none. Apply replays an undo edit through Insert or RemoveAt
 * and answers the opposite edit, so applying that answer restores the list.
 */
#include "host/core/base/ChildList.h"

#include <algorithm>

namespace host {

static_assert(sizeof(ChildList) <= 3 * sizeof(void*),
              "a short list keeps its children in the room of three pointers");

UID ChildList::At(int32 index) const
{
    if (mChunked) {
        return mChunked->At(index);
    }
    if (index < 0 || index >= mShortCount) {
        return kInvalidUID;
    }
    return mShort[index];
}

int32 ChildList::IndexOf(UID child) const
{
    if (mChunked) {
        return mChunked->IndexOf(child);
    }
    const UID* end = mShort + mShortCount;
    const UID* found = std::find(mShort, end, child);
    return found == end ? -1 : static_cast<int32>(found - mShort);
}

std::vector<UID> ChildList::ToVector() const
{
    if (mChunked) {
        return mChunked->ToVector();
    }
    return std::vector<UID>(mShort, mShort + mShortCount);
}

void ChildList::Assign(const std::vector<UID>& children)
{
    // Three children or fewer go inline and any chunks are dropped; four or more reuse the chunked
    // list when there is one.
    if (children.size() <= static_cast<std::size_t>(kShortCapacity)) {
        mChunked.reset();
        std::copy(children.begin(), children.end(), mShort);
        mShortCount = static_cast<int32>(children.size());
        return;
    }
    if (!mChunked) {
        mChunked = std::make_unique<ChunkedChildList>();
        mShortCount = 0;
    }
    mChunked->Assign(children);
}

int32 ChildList::Insert(int32 index, UID child)
{
    // A fourth child goes into chunks: MakeChunked copies the three, then the chunked list
    // inserts.
    if (!mChunked && mShortCount == kShortCapacity) {
        MakeChunked();
    }
    if (mChunked) {
        return mChunked->Insert(index, child);
    }
    if (index < 0 || index >= mShortCount) {
        index = mShortCount;
    }
    // Shifts the children from index on one place right; e.g. with two children and index 0 they
    // move to places 1 and 2.
    std::copy_backward(mShort + index, mShort + mShortCount, mShort + mShortCount + 1);
    mShort[index] = child;
    ++mShortCount;
    return index;
}

int32 ChildList::Remove(UID child)
{
    const int32 index = IndexOf(child);
    if (index >= 0) {
        RemoveAt(index);
    }
    return index;
}

ChildListEdit ChildList::Apply(const ChildListEdit& edit)
{
    switch (edit.mKind) {
    case ChildListEdit::Kind::kNone:
        return ChildListEdit();
    case ChildListEdit::Kind::kInsert:
        // The reverse removes at the index Insert took, which for an out-of-range mIndex is the
        // end.
        return {ChildListEdit::Kind::kRemove, Insert(edit.mIndex, edit.mChild), edit.mChild};
    case ChildListEdit::Kind::kRemove: {
        // The recorded place first, so that a list holding the child twice loses the same one.
        const bool atRecorded =
            edit.mIndex >= 0 && edit.mIndex < Count() && At(edit.mIndex) == edit.mChild;
        const int32 index = atRecorded ? edit.mIndex : IndexOf(edit.mChild);
        if (index < 0) {
            return ChildListEdit();
        }
        RemoveAt(index);
        return {ChildListEdit::Kind::kInsert, index, edit.mChild};
    }
    }
    return ChildListEdit();
}

void ChildList::RemoveAt(int32 index)
{
    if (mChunked) {
        mChunked->RemoveAt(index);
        // kShortAtOrBelow is 1, so a list grown to four stays chunked at two children and goes
        // short at one.
        if (mChunked->Count() <= kShortAtOrBelow) {
            MakeShort();
        }
        return;
    }
    std::copy(mShort + index + 1, mShort + mShortCount, mShort + index);
    --mShortCount;
}

void ChildList::MakeChunked()
{
    auto chunked = std::make_unique<ChunkedChildList>();
    // ToVector reads mShort here, since mChunked stays null until the move.
    chunked->Assign(ToVector());
    mChunked = std::move(chunked);
    mShortCount = 0;
}

void ChildList::MakeShort()
{
    // Copied out before reset destroys the chunks.
    const std::vector<UID> children = mChunked->ToVector();
    mChunked.reset();
    std::copy(children.begin(), children.end(), mShort);
    mShortCount = static_cast<int32>(children.size());
}

}  // namespace host
