// Where the string forms meet: StringUtils' conversions that need WideString or the session's
// platform encoding, PMString's from WideString and WideString's from PMString and platform
// text. StringUtils.cpp keeps the conversions of plain code points and bytes, which PMString,
// WideString and the string environment use; so PMString.cpp and WideString.cpp know nothing
// of each other, and the conversions between them use both from here.
#include "host/core/strings/StringUtils.h"

#include "host/core/strings/PMString.h"
#include "host/core/strings/StringEnvironment.h"
#include "host/core/strings/WideString.h"

// The UTF-8 encoding of the wide string's code points; the flag keeps its default, translatable.
PMString::PMString(const WideString& text) : mText(StringUtils::ConvertWideStringToUTF8(text)) {}

void PMString::Append(const WideString& text)
{
    // Appends to the existing text without clearing it.
    StringUtils::AppendUTF8(text.GetCodePoints(), mText);
}

WideString::WideString(const PMString& text)
    : WideString(StringUtils::ConvertUTF8ToWideString(text.GetUTF8Ref()))
{}

// Null leaves the default, empty WideString. Any other text is decoded in the active environment's
// platform encoding.
WideString::WideString(const char* platformText)
{
    if (platformText != nullptr) {
        *this = StringUtils::ConvertPlatformToWideString(platformText);
    }
}

void StringUtils::ConvertWideStringToUTF8(const WideString& text, std::string& result)
{
    // Cleared first, so the result holds only this conversion.
    result.clear();
    AppendUTF8(text.GetCodePoints(), result);
}

std::string StringUtils::ConvertWideStringToUTF8(const WideString& text)
{
    std::string result;
    AppendUTF8(text.GetCodePoints(), result);
    return result;
}

void StringUtils::ConvertUTF8RangeToWideString(const char* begin, const char* end,
                                               WideString& result)
{
    std::u32string codePoints;
    // A null begin, or an end that is not after begin, gives an empty WideString instead of an
    // error.
    if (begin != nullptr && end > begin) {
        AppendCodePoints(std::string_view(begin, static_cast<std::size_t>(end - begin)),
                         codePoints);
    }
    result = WideString(std::move(codePoints));
}

WideString StringUtils::ConvertUTF8ToWideString(std::string_view utf8)
{
    std::u32string codePoints;
    AppendCodePoints(utf8, codePoints);
    return WideString(std::move(codePoints));
}

WideString StringUtils::ConvertUTF16ToWideString(std::u16string_view utf16)
{
    std::u32string codePoints;
    // Each unit gives at most one code point, so the unit count is enough to reserve.
    codePoints.reserve(utf16.size());
    // A high surrogate followed by a low one forms one code point. For example, D83D DE00 gives
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A lone surrogate of either kind becomes U+FFFD.
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        const bool isHigh = unit >= 0xD800 && unit <= 0xDBFF;
        const bool isLow = unit >= 0xDC00 && unit <= 0xDFFF;
        if (isHigh && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            codePoints.push_back(0x10000 + ((char32_t(unit) - 0xD800) << 10) +
                                 (char32_t(utf16[i + 1]) - 0xDC00));
            ++i;
        } else if (isHigh || isLow) {
            codePoints.push_back(kReplacementCharacter);
        } else {
            codePoints.push_back(unit);
        }
    }
    return WideString(std::move(codePoints));
}

std::u16string StringUtils::ConvertWideStringToUTF16(const WideString& text)
{
    std::u16string result;
    result.reserve(text.GetCodePoints().size());
    for (char32_t codePoint : text) {
        // Values that IsUnicodeScalarValue rejects become U+FFFD, so every value written can be
        // encoded.
        if (!IsUnicodeScalarValue(codePoint)) {
            codePoint = kReplacementCharacter;
        }
        if (codePoint < 0x10000) {
            result.push_back(static_cast<char16_t>(codePoint));
        } else {
            // Above U+FFFF, the value minus 0x10000 splits into a high and a low ten bits. For
            // example, 0x1F600 gives 0xF600, which becomes D83D DE00.
            codePoint -= 0x10000;
            result.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
        }
    }
    return result;
}

std::string StringUtils::ConvertPlatformToUTF8(std::string_view platformText)
{
    // Without an active environment, platform text is taken as UTF-8, with invalid bytes repaired
    // by MakeValidUTF8.
    if (host::StringEnvironment* environment = host::StringEnvironment::FindActive()) {
        return environment->DecodePlatformText(platformText);
    }
    return MakeValidUTF8(platformText);
}

WideString StringUtils::ConvertPlatformToWideString(std::string_view platformText)
{
    return ConvertUTF8ToWideString(ConvertPlatformToUTF8(platformText));
}

std::string StringUtils::ConvertWideStringToPlatform(const WideString& text)
{
    std::string utf8 = ConvertWideStringToUTF8(text);
    // Without an active environment the platform encoding is UTF-8, so the UTF-8 text is returned
    // as it is.
    if (host::StringEnvironment* environment = host::StringEnvironment::FindActive()) {
        return environment->EncodePlatformText(utf8);
    }
    return utf8;
}
