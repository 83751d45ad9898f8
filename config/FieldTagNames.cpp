/*
 * Builds a field's element tag by prefixing the lower-cased field name, and checks it with the
 * host's XML-name test. SuggestTaggableName keeps each character that passes that test after the
 * prefix and joins the kept runs with single underscores.
 */
#include "config/FieldTagNames.h"

#include "host/core/strings/StringUtils.h"
#include "host/core/strings/WideString.h"
#include "host/document/xml/XMLNames.h"

static constexpr const char* kFieldTagPrefix = "vl-field-";

std::string FieldTagOf(const std::string& fieldName)
{
    return kFieldTagPrefix + StringUtils::ToLowerCaseUTF8(fieldName);
}

bool MakesFieldTag(const std::string& fieldName)
{
    return host::IsXMLName(StringUtils::ConvertUTF8ToWideString(FieldTagOf(fieldName)));
}

std::string SuggestTaggableName(const std::string& fieldName)
{
    // Each character is tried after the prefix, which makes every name character (digits and
    // "-" included) a good one.
    const WideString name = StringUtils::ConvertUTF8ToWideString(fieldName);
    std::string suggested;
    bool gap = false;
    for (const char32_t c : name.GetCodePoints()) {
        const std::string character =
            StringUtils::ConvertWideStringToUTF8(WideString(std::u32string(1, c)));
        if (host::IsXMLName(
                StringUtils::ConvertUTF8ToWideString(std::string(kFieldTagPrefix) + character))) {
            // An underscore goes in only between kept characters, so dropped characters at the
            // start or end leave none; for example, "(EUR)" gives "EUR".
            if (gap && !suggested.empty()) {
                suggested += '_';
            }
            suggested += character;
            gap = false;
        } else {
            gap = true;
        }
    }
    return suggested.empty() ? std::string("_") : suggested;
}
