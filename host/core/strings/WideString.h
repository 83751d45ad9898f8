#pragma once

#include "host/core/base/Types.h"
#include "host/core/strings/UTF32TextChar.h"

#include <iosfwd>
#include <string>

class IPMStream;
class PMString;

// A Unicode text held as code points, one element per code point, so that Length and every
// position count code points (as story text indices do). A value type; positions outside the
// text are clamped, never undefined: removing or inserting past the end works at the end.
class WideString {
public:
    WideString() = default;
    // The bytes of a C string in the host's platform encoding (StringUtils); null is empty.
    explicit WideString(const char* platformText);
    explicit WideString(const PMString& text);
    explicit WideString(std::u32string codePoints);

    int32 Length() const { return static_cast<int32>(mCodePoints.size()); }
    bool IsEmpty() const { return mCodePoints.empty(); }
    bool empty() const { return mCodePoints.empty(); }

    // The code point at a position; asserts that the position lies inside the text.
    UTF32TextChar operator[](int32 position) const;
    const std::u32string& GetCodePoints() const { return mCodePoints; }

    // Negative, zero or positive as this text sorts before, with or after the other, comparing
    // code points one by one (a text sorts before every longer text it begins).
    int32 compare(const WideString& other) const;

    // The first position at or after `from` where `text` starts, or -1. The empty text is found
    // at `from` when `from` lies inside the text or at its end.
    int32 IndexOf(const WideString& text, int32 from = 0) const;
    int32 IndexOf(UTF32TextChar character, int32 from = 0) const;

    // Up to `count` code points from `position`.
    WideString Substring(int32 position, int32 count) const;

    void Append(const WideString& text);
    void Append(UTF32TextChar character);
    void AppendUTF32TextChar(UTF32TextChar character) { Append(character); }
    void Insert(const WideString& text, int32 position);
    void Remove(int32 position, int32 count = 1);
    void Clear() { mCodePoints.clear(); }

    std::u32string::const_iterator begin() const { return mCodePoints.begin(); }
    std::u32string::const_iterator end() const { return mCodePoints.end(); }

    // The persistent form: the int32 count of code points, then each code point as a uint32.
    // Reading a count that is negative or larger than the bytes left marks the stream bad and
    // leaves the text empty.
    void ReadWrite(IPMStream& stream);

    friend bool operator==(const WideString& a, const WideString& b)
    {
        return a.mCodePoints == b.mCodePoints;
    }
    friend bool operator!=(const WideString& a, const WideString& b) { return !(a == b); }
    friend bool operator<(const WideString& a, const WideString& b) { return a.compare(b) < 0; }

private:
    std::u32string mCodePoints;
};

// Prints the text as UTF-8, so that a failing test shows it.
std::ostream& operator<<(std::ostream& out, const WideString& text);
