/*
 * Keeps a stack of string environments through one static pointer: each constructor pushes itself
 * and remembers the environment it hides, and each destructor pops back to that one. The active
 * environment answers translations from its tables. It converts between platform text and UTF-8
 * with converters that are opened once at construction and are not needed when the platform
 * encoding is UTF-8.
 */
#include "host/core/strings/StringEnvironment.h"

#include "host/core/strings/EncodingConverter.h"
#include "host/core/strings/StringUtils.h"

#include <cassert>

namespace host {

// The innermost live environment; each one remembers the one it hides.
static StringEnvironment* sActiveStringEnvironment = nullptr;

StringEnvironment::StringEnvironment(std::string locale, std::string platformEncoding)
    : mLocale(std::move(locale)),
      mPlatformEncoding(std::move(platformEncoding)),
      mPlatformIsUTF8(EncodingConverter::IsUTF8Name(mPlatformEncoding)),
      mPrevious(sActiveStringEnvironment)
{
    // A name iconv does not know leaves that converter null, and decoding or encoding then treats
    // platform text as UTF-8.
    if (!mPlatformIsUTF8) {
        mFromPlatform = EncodingConverter::Open(mPlatformEncoding, "UTF-8");
        mToPlatform = EncodingConverter::Open("UTF-8", mPlatformEncoding);
    }
    // Made active only after the converters are opened, so FindActive cannot return this
    // environment before they exist.
    sActiveStringEnvironment = this;
}

StringEnvironment::~StringEnvironment()
{
    // Only the innermost environment may end; ending one out of order would make the pointer
    // return to an environment that is not the one hidden beneath it.
    assert(sActiveStringEnvironment == this &&
           "string environments end in the reverse order of their start");
    sActiveStringEnvironment = mPrevious;
}

StringEnvironment* StringEnvironment::FindActive()
{
    return sActiveStringEnvironment;
}

std::string StringEnvironment::TranslateKey(std::string_view key) const
{
    if (const std::string* text = mTables.FindText(mLocale, key)) {
        return *text;
    }
    return std::string(key);
}

bool StringEnvironment::HasKnownPlatformEncoding() const
{
    // Both directions must have opened; one alone does not count as known.
    return mPlatformIsUTF8 || (mFromPlatform != nullptr && mToPlatform != nullptr);
}

std::string StringEnvironment::DecodePlatformText(std::string_view platformText)
{
    // Invalid bytes are repaired into valid UTF-8 instead of being passed on.
    if (mFromPlatform == nullptr) {
        return StringUtils::MakeValidUTF8(platformText);
    }
    return mFromPlatform->ConvertReplacingInvalid(platformText);
}

std::string StringEnvironment::EncodePlatformText(std::string_view utf8)
{
    if (mToPlatform == nullptr) {
        return std::string(utf8);
    }
    return mToPlatform->ConvertReplacingInvalid(utf8);
}

}  // namespace host
