#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/document/text/RangeData.h"

class ITextModel;

namespace InDesign {

// A range of a story's indices: the story, a start and a length (markers and the end-of-story
// character count as indices), and a lean. A value holding the story by UIDRef, so a range of a
// deleted story or closed document turns invalid instead of dangling.
//
// Valid while the story exists, the start is not negative, the length is not negative and the
// range ends within the story. An invalid range reads start, end and length -1.
class TextRange {
public:
    TextRange() = default;
    TextRange(const ITextModel* model, int32 start, int32 length,
              RangeData::Lean lean = RangeData::kLeanForward);
    TextRange(const UIDRef& story, int32 start, int32 length,
              RangeData::Lean lean = RangeData::kLeanForward);

    bool IsValid() const;
    int32 Start() const { return IsValid() ? mStart : -1; }
    int32 End() const { return IsValid() ? mStart + mLength : -1; }
    int32 Length() const { return IsValid() ? mLength : -1; }
    RangeData::Lean GetLean() const { return mLean; }
    RangeData GetRange() const { return RangeData(Start(), End(), mLean); }
    UIDRef GetStoryRef() const { return mStory; }
    // The story's text model (one reference for the caller); null for a story that is gone.
    ITextModel* QueryModel() const;

    friend bool operator==(const TextRange& a, const TextRange& b)
    {
        return a.mStory == b.mStory && a.Start() == b.Start() && a.Length() == b.Length();
    }
    friend bool operator!=(const TextRange& a, const TextRange& b) { return !(a == b); }

private:
    UIDRef mStory;
    int32 mStart = -1;
    int32 mLength = -1;
    RangeData::Lean mLean = RangeData::kLeanForward;
};

}  // namespace InDesign
