#pragma once

#include "host/core/base/Types.h"
#include "host/document/text/attributes/TextAttributes.h"

#include <vector>

class IPMStream;

// The attribute runs of a story (held by its text model): consecutive runs, each a length and
// the attributes set on it, covering every index of the story (the end-of-story character
// included). Neighbouring runs always differ and no run is empty, so the runs are the maximal
// spans of equal attributes. A value; every change keeps the total length given.
//
// Inserted characters take the attributes of the character before them (the first character's
// when inserted at 0), as typing does; the story's text commands give text that replaces a
// range the attributes of the range's first character (Replace).
class AttributeRuns {
public:
    struct Run {
        int32 mLength;
        TextAttributes mAttributes;

        friend bool operator==(const Run& a, const Run& b)
        {
            return a.mLength == b.mLength && a.mAttributes == b.mAttributes;
        }
    };

    // One run without attributes over `length` indices.
    explicit AttributeRuns(int32 length = 1);

    int32 TotalLength() const { return mTotalLength; }
    const std::vector<Run>& GetRuns() const { return mRuns; }
    // The index of the run holding a story index (clipped into the story).
    std::size_t RunIndexAt(int32 index) const;
    const TextAttributes& AttributesAt(int32 index) const;
    // The value of a class at an index: the run's, else the story default; nothing for a class
    // with neither, or an index outside the story.
    std::optional<PMReal> ValueAt(int32 index, ClassID attributeClass) const;

    // `count` indices inserted before `index`.
    void Insert(int32 index, int32 count);
    // `length` indices removed from `start` (clipped to the story).
    void Remove(int32 start, int32 length);
    // Sets `attributes` over [start, start + length) (clipped), keeping other classes.
    void Apply(int32 start, int32 length, const TextAttributes& attributes);
    // Gives [start, start + length) (clipped) exactly `attributes`.
    void Replace(int32 start, int32 length, const TextAttributes& attributes);
    // The runs over [start, start + length) (clipped), the first and last cut to the range.
    std::vector<Run> Slice(int32 start, int32 length) const;
    // Gives the indices from `start` exactly the attributes of `runs`, one run after the other
    // (clipped to the story): what Slice answered, put back.
    void Put(int32 start, const Run* runs, std::size_t count);
    void Put(int32 start, const std::vector<Run>& runs) { Put(start, runs.data(), runs.size()); }

    // Reads or writes the runs. Reading runs that do not cover exactly `textLength` indices
    // marks the stream bad and leaves one run without attributes over `textLength`.
    void ReadWrite(IPMStream& stream, int32 textLength);

    friend bool operator==(const AttributeRuns& a, const AttributeRuns& b)
    {
        return a.mTotalLength == b.mTotalLength && a.mRuns == b.mRuns;
    }

private:
    // Splits the run holding `index` so that a run starts there; answers that run's index.
    std::size_t SplitAt(int32 index);
    // Removes the runs of [from, to) (splitting those that cross its ends); answers the index
    // where they stood. Leaves the total length to the caller.
    std::size_t CutOut(int32 from, int32 to);
    // Drops empty runs and joins equal neighbours.
    void Normalise();

    std::vector<Run> mRuns;
    int32 mTotalLength = 0;
};
