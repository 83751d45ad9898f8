/*
 * Keeps a story's per-index attributes as a vector of (length, attributes) runs whose lengths sum
 * to mTotalLength. Each range method clamps its range into [0, mTotalLength], turns the ends into
 * run boundaries with SplitAt (directly or through CutOut), changes or replaces the runs between
 * them, and ends with Normalise. Insert only lengthens one run, so it needs no normalising. Slice
 * copies the runs over a range, and Put writes such runs back. ReadWrite streams the runs and
 * checks the total read against the text length.
 */
#include "host/document/text/attributes/AttributeRuns.h"

#include "host/core/streams/IPMStream.h"

#include <algorithm>

// A negative length counts as 0 and leaves mRuns empty until Insert adds a run.
AttributeRuns::AttributeRuns(int32 length) : mTotalLength(std::max(length, 0))
{
    if (mTotalLength > 0) {
        mRuns.push_back(Run{mTotalLength, TextAttributes()});
    }
}

// Walks cumulative run ends: for runs of 3 and 4, index 2 gives 0 and index 3 gives 1. A negative
// index lands on run 0, and an index past the end lands on the last run.
std::size_t AttributeRuns::RunIndexAt(int32 index) const
{
    int32 start = 0;
    for (std::size_t i = 0; i < mRuns.size(); ++i) {
        start += mRuns[i].mLength;
        if (index < start) {
            return i;
        }
    }
    return mRuns.empty() ? 0 : mRuns.size() - 1;
}

const TextAttributes& AttributeRuns::AttributesAt(int32 index) const
{
    // With no runs (a zero-length story), a shared empty set is answered instead of indexing an
    // empty vector.
    static const TextAttributes kNone;
    return mRuns.empty() ? kNone : mRuns[RunIndexAt(index)].mAttributes;
}

std::optional<PMReal> AttributeRuns::ValueAt(int32 index, ClassID attributeClass) const
{
    // Unlike AttributesAt, an index outside the story answers nothing rather than the clipped
    // run's value.
    if (index < 0 || index >= mTotalLength) {
        return std::nullopt;
    }
    return AttributesAt(index).ValueOf(attributeClass);
}

void AttributeRuns::Insert(int32 index, int32 count)
{
    if (count <= 0) {
        return;
    }
    // The total grows before the run is found, so the clamp below uses mTotalLength - count, the
    // old length. For runs of 3 and 4, inserting at 3 grows run 0 and inserting at 5 grows run 1.
    mTotalLength += count;
    if (mRuns.empty()) {
        mRuns.push_back(Run{count, TextAttributes()});
        return;
    }
    // The run of the character before the insertion point grows (the first run at 0).
    mRuns[RunIndexAt(std::max(std::min(index, mTotalLength - count) - 1, 0))].mLength += count;
}

void AttributeRuns::Remove(int32 start, int32 length)
{
    const int32 from = std::clamp(start, 0, mTotalLength);
    // The end is clamped between from and the length, so a negative length or a start past the end
    // gives from == to and an early return.
    const int32 to = std::clamp(start + std::max(length, 0), from, mTotalLength);
    if (from == to) {
        return;
    }
    (void)CutOut(from, to);
    mTotalLength -= to - from;
    Normalise();
}

void AttributeRuns::Apply(int32 start, int32 length, const TextAttributes& attributes)
{
    const int32 from = std::clamp(start, 0, mTotalLength);
    const int32 to = std::clamp(start + std::max(length, 0), from, mTotalLength);
    if (from == to || attributes.IsEmpty()) {
        return;
    }
    // Splitting at from first keeps its index valid, because the later split at to only inserts
    // runs after it.
    const std::size_t first = SplitAt(from);
    const std::size_t last = SplitAt(to);
    for (std::size_t i = first; i < last; ++i) {
        // Merge overwrites only the classes in attributes, so other classes a run already holds
        // stay as they are.
        mRuns[i].mAttributes.Merge(attributes);
    }
    Normalise();
}

void AttributeRuns::Replace(int32 start, int32 length, const TextAttributes& attributes)
{
    const int32 from = std::clamp(start, 0, mTotalLength);
    const int32 to = std::clamp(start + std::max(length, 0), from, mTotalLength);
    if (from == to) {
        return;
    }
    // Unlike Apply, the old attributes are dropped: the range's runs are cut out and one run of to
    // - from takes their place.
    const std::size_t first = CutOut(from, to);
    mRuns.insert(mRuns.begin() + static_cast<std::ptrdiff_t>(first), Run{to - from, attributes});
    Normalise();
}

std::vector<AttributeRuns::Run> AttributeRuns::Slice(int32 start, int32 length) const
{
    const int32 from = std::clamp(start, 0, mTotalLength);
    const int32 to = std::clamp(start + std::max(length, 0), from, mTotalLength);
    if (from == to) {
        return {};
    }
    // The runs overlapping the range, then the slice of exactly their number (undo keeps it).
    std::size_t first = 0;
    int32 firstStart = 0;
    // Skips runs that end at or before from, but stops at the last run so first stays in range.
    while (first + 1 < mRuns.size() && firstStart + mRuns[first].mLength <= from) {
        firstStart += mRuns[first].mLength;
        ++first;
    }
    std::size_t end = first;
    // end moves past every run that starts before to.
    for (int32 runStart = firstStart; end < mRuns.size() && runStart < to; ++end) {
        runStart += mRuns[end].mLength;
    }
    std::vector<Run> slice;
    slice.reserve(end - first);
    for (int32 runStart = firstStart; first < end; ++first) {
        const Run& run = mRuns[first];
        slice.push_back(
            Run{std::min(runStart + run.mLength, to) - std::max(runStart, from), run.mAttributes});
        runStart += run.mLength;
    }
    return slice;
}

void AttributeRuns::Put(int32 start, const Run* runs, std::size_t count)
{
    const Run* const end = runs + count;
    int32 length = 0;
    for (const Run* run = runs; run != end; ++run) {
        // Negative run lengths count as 0. The sum, clipped to the story from start, fixes the
        // range that is overwritten.
        length += std::max(run->mLength, 0);
    }
    const int32 from = std::clamp(start, 0, mTotalLength);
    const int32 to = std::clamp(from + length, from, mTotalLength);
    if (from == to) {
        return;
    }
    const std::size_t first = CutOut(from, to);
    std::vector<Run> put;
    int32 left = to - from;
    for (const Run* run = runs; run != end; ++run) {
        // Runs are taken in order until the range is full. Surplus length is dropped, so the
        // inserted runs total exactly to - from.
        const int32 taken = std::min(std::max(run->mLength, 0), left);
        if (taken > 0) {
            put.push_back(Run{taken, run->mAttributes});
            left -= taken;
        }
    }
    mRuns.insert(mRuns.begin() + static_cast<std::ptrdiff_t>(first), put.begin(), put.end());
    Normalise();
}

std::size_t AttributeRuns::CutOut(int32 from, int32 to)
{
    const std::size_t first = SplitAt(from);
    const std::size_t last = SplitAt(to);
    mRuns.erase(mRuns.begin() + static_cast<std::ptrdiff_t>(first),
                mRuns.begin() + static_cast<std::ptrdiff_t>(last));
    return first;
}

// Answers the index of the run that starts at index. For runs of 3 and 4, SplitAt(3) answers 1
// unchanged, while SplitAt(5) splits run 1 into 2 and 2 and answers 2. An index at or past the end
// answers mRuns.size().
std::size_t AttributeRuns::SplitAt(int32 index)
{
    int32 start = 0;
    for (std::size_t i = 0; i < mRuns.size(); ++i) {
        if (index == start) {
            return i;
        }
        if (index < start + mRuns[i].mLength) {
            Run tail{start + mRuns[i].mLength - index, mRuns[i].mAttributes};
            mRuns[i].mLength = index - start;
            mRuns.insert(mRuns.begin() + static_cast<std::ptrdiff_t>(i) + 1, tail);
            return i + 1;
        }
        start += mRuns[i].mLength;
    }
    return mRuns.size();
}

void AttributeRuns::Normalise()
{
    // Builds a fresh vector. Moving kept runs out of mRuns is harmless because mRuns is replaced
    // at the end.
    std::vector<Run> runs;
    for (Run& run : mRuns) {
        if (run.mLength <= 0) {
            continue;
        }
        if (!runs.empty() && runs.back().mAttributes == run.mAttributes) {
            runs.back().mLength += run.mLength;
        } else {
            runs.push_back(std::move(run));
        }
    }
    mRuns = std::move(runs);
}

void AttributeRuns::ReadWrite(IPMStream& stream, int32 textLength)
{
    // count holds the current run count when writing. When reading, the stored count overwrites
    // it.
    int32 count = static_cast<int32>(mRuns.size());
    stream.XferInt32(count);
    if (stream.IsReading()) {
        mRuns.clear();
        // A run takes at least its length and its value count: 8 bytes.
        if (count < 0 || static_cast<std::size_t>(count) > stream.Available() / 8) {
            count = 0;
            stream.SetBad();
        }
        // Bounding count by the bytes left keeps a corrupt count from sizing a huge vector.
        mRuns.resize(static_cast<std::size_t>(count), Run{0, TextAttributes()});
    }
    int32 total = 0;
    for (Run& run : mRuns) {
        stream.XferInt32(run.mLength);
        int32 values = static_cast<int32>(run.mAttributes.GetValues().size());
        stream.XferInt32(values);
        if (stream.IsWriting()) {
            for (const auto& entry : run.mAttributes.GetValues()) {
                ClassID attributeClass = entry.first;
                PMReal value = entry.second;
                stream.XferID(attributeClass);
                stream.XferReal(value);
            }
        } else {
            // Each value takes 12 bytes.
            values = std::clamp(values, 0, static_cast<int32>(stream.Available() / 12));
            for (int32 i = 0; i < values; ++i) {
                ClassID attributeClass;
                PMReal value = 0.0;
                stream.XferID(attributeClass);
                stream.XferReal(value);
                run.mAttributes.Set(attributeClass, value);
            }
        }
        // Only non-negative lengths add to the total that is checked against textLength.
        total += std::max(run.mLength, 0);
    }
    if (stream.IsReading()) {
        mTotalLength = total;
        // Normalise drops runs read with length zero or below and joins equal neighbours, so read
        // data takes the form every other method keeps.
        Normalise();
        if (total != textLength) {
            stream.SetBad();
            *this = AttributeRuns(textLength);
        }
    }
}
