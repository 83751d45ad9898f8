#include "common/HostStringConversion.h"

#include "host/core/strings/StringUtils.h"

#include <utility>

std::string ConvertToUtf8String(const PMString& text)
{
    return StringUtils::ConvertWideStringToUTF8(WideString(text));
}

void CopyToUtf8String(const PMString& text, std::string& out)
{
    out.clear();
    out = ConvertToUtf8String(text);
}

// Well-formed UTF-8 decodes and encodes back to the same bytes: only ill-formed parts change
// (each into U+FFFD), so only such text takes the way through the code points.
static PMString convertIllFormedUTF8(const std::string& utf8)
{
    WideString wide;
    StringUtils::ConvertUTF8RangeToWideString(utf8.data(), utf8.data() + utf8.size(), wide);
    PMString result(wide);
    result.SetTranslatable(false);
    return result;
}

PMString ConvertToPMString(const std::string& utf8)
{
    if (!StringUtils::IsValidUTF8(utf8)) {
        return convertIllFormedUTF8(utf8);
    }
    PMString result(utf8);
    result.SetTranslatable(false);
    return result;
}

PMString ConvertToPMString(std::string&& utf8)
{
    if (!StringUtils::IsValidUTF8(utf8)) {
        return convertIllFormedUTF8(utf8);
    }
    PMString result(std::move(utf8));
    result.SetTranslatable(false);
    return result;
}

WideString RebuildWideString(const WideString& text, const std::string& /*unused*/)
{
    return WideString(PMString(text));
}

WideString RebuildWideStringWithOption(const WideString& text, const std::string& /*unused1*/,
                                       const std::string& /*unused2*/)
{
    return WideString(PMString(text));
}

PMString TranslatedTitle(const char* key)
{
    PMString title(key, PMString::kTranslateDuringCall);
    title.SetTranslatable(kFalse);
    return title;
}
