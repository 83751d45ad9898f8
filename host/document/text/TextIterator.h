#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/core/strings/UTF32TextChar.h"

class ITextModel;

// A position in a story, read one UTF-32 character at a time (a character outside the Basic
// Multilingual Plane is one character and one step; markers are characters too). A value
// holding the story by UIDRef. Positions outside [0, length) read 0; stepping is not bounded,
// so a loop compares with an end iterator or checks IsNull().
class TextIterator {
public:
    TextIterator() = default;
    TextIterator(const ITextModel* model, int32 position);

    UTF32TextChar operator*() const;
    TextIterator& operator++()
    {
        ++mPosition;
        return *this;
    }
    TextIterator& operator--()
    {
        --mPosition;
        return *this;
    }
    TextIterator& operator+=(int32 steps)
    {
        mPosition += steps;
        return *this;
    }
    int32 Position() const { return mPosition; }
    // True when the position lies outside the story (or the story is gone).
    bool IsNull() const;

    friend bool operator==(const TextIterator& a, const TextIterator& b)
    {
        return a.mStory == b.mStory && a.mPosition == b.mPosition;
    }
    friend bool operator!=(const TextIterator& a, const TextIterator& b) { return !(a == b); }
    friend bool operator<(const TextIterator& a, const TextIterator& b)
    {
        return a.mPosition < b.mPosition;
    }

private:
    UIDRef mStory;
    int32 mPosition = -1;
};
