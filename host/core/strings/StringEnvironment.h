#pragma once

#include "host/core/strings/StringTableRegistry.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace host {

class EncodingConverter;

// The text side of a running host: the session locale, the platform encoding and the string
// tables. The host's environment owns one for the session's lifetime; constructing it makes it
// the active one (PMString translation and the platform conversions of StringUtils consult it),
// destroying it makes the one before active again, so environments nest like scopes.
//
// Without an active environment the locale is English, no table has any key, and the platform
// encoding is UTF-8. A platform encoding that iconv does not know is read as UTF-8
// (HasKnownPlatformEncoding tells; the host checks its settings before it starts).
class StringEnvironment {
public:
    explicit StringEnvironment(std::string locale = kEnglishLocale,
                               std::string platformEncoding = "UTF-8");
    StringEnvironment(const StringEnvironment&) = delete;
    StringEnvironment& operator=(const StringEnvironment&) = delete;
    ~StringEnvironment();

    static StringEnvironment* FindActive();

    const std::string& GetLocale() const { return mLocale; }
    void SetLocale(std::string locale) { mLocale = std::move(locale); }
    StringTableRegistry& GetStringTables() { return mTables; }
    const StringTableRegistry& GetStringTables() const { return mTables; }

    // The text of a key for the session locale (see StringTableRegistry), or the key itself.
    std::string TranslateKey(std::string_view key) const;

    const std::string& GetPlatformEncoding() const { return mPlatformEncoding; }
    bool HasKnownPlatformEncoding() const;
    std::string DecodePlatformText(std::string_view platformText);
    std::string EncodePlatformText(std::string_view utf8);

private:
    std::string mLocale;
    std::string mPlatformEncoding;
    bool mPlatformIsUTF8 = true;
    StringTableRegistry mTables;
    std::unique_ptr<EncodingConverter> mFromPlatform;
    std::unique_ptr<EncodingConverter> mToPlatform;
    StringEnvironment* mPrevious = nullptr;
};

}  // namespace host
