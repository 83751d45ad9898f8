/*
 * Removes special whitespace from a PMString by decoding it to code points, keeping the other code
 * points and encoding them back to UTF-8. Nothing changes unless the special-whitespace bit is
 * set.
 */
#include "host/core/strings/StringFilter.h"

#include "host/core/strings/PMString.h"
#include "host/core/strings/StringUtils.h"

#include <string>

namespace StringFilter {

static bool isSpecialWhitespace(char32_t c)
{
    // Below 0x20 are the C0 controls, including tab, newline and carriage return.
    return c < 0x20 || c == 0x2028 || c == 0x2029 || c == 0xFEFF;
}

void FilterString(PMString& text, int32 filters)
{
    if ((filters & kFilterSpecialWhitespace) == 0) {
        return;
    }
    std::u32string codePoints;
    StringUtils::AppendCodePoints(text.GetUTF8Ref(), codePoints);
    std::u32string kept;
    for (char32_t c : codePoints) {
        if (!isSpecialWhitespace(c)) {
            kept.push_back(c);
        }
    }
    std::string utf8;
    StringUtils::AppendUTF8(kept, utf8);
    text.SetUTF8String(utf8);
}

}  // namespace StringFilter
