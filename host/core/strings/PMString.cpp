/*
 * Implements PMString, UTF-8 text with a translatable flag, using plain std::string operations and
 * StringUtils' code point conversions. Translation looks the text up as a key in the active string
 * environment, falls back to the key itself, and clears the flag so that it happens at most once.
 * ReadWrite stores the flag together with the text.
 */
#include "host/core/strings/PMString.h"

#include "host/core/streams/IPMStream.h"
#include "host/core/strings/StringEnvironment.h"
#include "host/core/strings/StringUtils.h"

#include <ostream>

// The text of a key: the active environment's translation, or the key when there is none.
static std::string translationOf(const std::string& key)
{
    if (const host::StringEnvironment* environment = host::StringEnvironment::FindActive()) {
        return environment->TranslateKey(key);
    }
    return key;
}

PMString::PMString(const char* utf8, TranslateDuringCall translate)
    : PMString(std::string(utf8 != nullptr ? utf8 : ""), translate)
{}

PMString::PMString(std::string utf8, TranslateDuringCall translate) : mText(std::move(utf8))
{
    if (translate == kTranslateDuringCall) {
        Translate();
    }
}

void PMString::Translate()
{
    if (!mTranslatable) {
        return;
    }
    // Without an active environment the text stays as it is, but the flag is still cleared.
    mText = translationOf(mText);
    mTranslatable = false;
}

PMString PMString::GetTranslatedString() const
{
    PMString result(*this);
    result.Translate();
    return result;
}

// Decodes the whole text into a temporary code point string only to count it, so invalid bytes
// count as the U+FFFD characters that StringUtils produces for them.
int32 PMString::CharCount() const
{
    std::u32string codePoints;
    StringUtils::AppendCodePoints(mText, codePoints);
    return static_cast<int32>(codePoints.size());
}

void PMString::Append(const char* utf8)
{
    if (utf8 != nullptr) {
        mText += utf8;
    }
}

void PMString::AppendUTF32TextChar(UTF32TextChar character)
{
    StringUtils::AppendUTF8(std::u32string_view(&character, 1), mText);
}

PMString& PMString::operator+=(const PMString& text)
{
    Append(text);
    return *this;
}

void PMString::ToLower()
{
    mText = StringUtils::ToLowerCaseUTF8(mText);
}

int32 PMString::Compare(const PMString& other) const
{
    // std::string::compare may return any negative or positive int, so the result is narrowed to
    // -1, 0 or 1.
    const int result = mText.compare(other.mText);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

void PMString::ReadWrite(IPMStream& stream)
{
    // Goes through a local because XferBool takes a bool16. When writing it carries the flag out;
    // when reading it receives the stored flag, which is applied only then.
    bool16 translatable = mTranslatable ? kTrue : kFalse;
    stream.XferBool(translatable);
    stream.XferString(mText);
    if (stream.IsReading()) {
        mTranslatable = translatable != kFalse;
    }
}

std::ostream& operator<<(std::ostream& out, const PMString& text)
{
    // Quoted so that empty and whitespace-only texts can be seen.
    return out << '"' << text.GetUTF8Ref() << '"';
}
