#pragma once

#include "host/core/base/Types.h"
#include "host/core/strings/UTF32TextChar.h"

#include <iosfwd>
#include <string>
#include <string_view>

class IPMStream;
class WideString;

// The host's string: UTF-8 text plus a translatable flag. A translatable string may hold a
// localisation key; where the host shows it, it shows the string table's text for the session
// locale instead, or the key itself when no table has the key (GetTranslatedString). A new string
// is translatable; text that is data, not a key, is marked with SetTranslatable(false).
//
// A value type. Equality and ordering compare the text only (byte order of UTF-8, which is code
// point order), never the flag. Bytes that are not UTF-8 are kept as given; conversions to code
// points read them as U+FFFD.
class PMString {
public:
    enum TranslateDuringCall {
        kDontTranslateDuringCall = 0,
        // The constructor translates the key at once; the result is no longer translatable.
        kTranslateDuringCall = 1,
    };

    PMString() = default;
    // The C string is UTF-8; null is the empty string.
    explicit PMString(const char* utf8, TranslateDuringCall translate = kDontTranslateDuringCall);
    explicit PMString(std::string utf8, TranslateDuringCall translate = kDontTranslateDuringCall);
    explicit PMString(const WideString& text);

    std::string GetUTF8String() const { return mText; }
    const std::string& GetUTF8Ref() const { return mText; }
    void SetUTF8String(std::string_view utf8) { mText.assign(utf8); }

    bool IsTranslatable() const { return mTranslatable; }
    void SetTranslatable(bool translatable) { mTranslatable = translatable; }

    // A translatable string takes the text of its key (see the class comment) and stops being
    // translatable, so a second call changes nothing. A string not translatable stays as it is.
    void Translate();
    // What the host shows for this string: a copy, translated when translatable, never
    // translatable itself.
    PMString GetTranslatedString() const;

    bool IsEmpty() const { return mText.empty(); }
    bool empty() const { return mText.empty(); }
    // The number of code points.
    int32 CharCount() const;
    int32 ByteCount() const { return static_cast<int32>(mText.size()); }

    void Append(const PMString& text) { mText += text.mText; }
    void Append(const WideString& text);
    void Append(const char* utf8);
    void AppendUTF32TextChar(UTF32TextChar character);
    PMString& operator+=(const PMString& text);
    void Clear() { mText.clear(); }

    // Lower-cases every letter that StringUtils::ToLowerCase knows.
    void ToLower();

    // Negative, zero or positive as this text sorts before, with or after the other.
    int32 Compare(const PMString& other) const;

    // The persistent form: the translatable flag as a bool16, then the int32 byte count and the
    // UTF-8 bytes.
    void ReadWrite(IPMStream& stream);

    friend bool operator==(const PMString& a, const PMString& b) { return a.mText == b.mText; }
    friend bool operator!=(const PMString& a, const PMString& b) { return a.mText != b.mText; }
    friend bool operator<(const PMString& a, const PMString& b) { return a.mText < b.mText; }

private:
    std::string mText;
    bool mTranslatable = true;
};

// Prints the text, so that a failing test shows it.
std::ostream& operator<<(std::ostream& out, const PMString& text);
