/*
 * IsXMLName decides whether a string is an XML 1.0 Name. An empty string is refused. The first
 * code point must lie in a NameStartChar range, and every code point in either table. For example,
 * "a-1" passes, while "1a" fails because '1' appears only in the NameChar additions.
 */
#include "host/document/xml/XMLNames.h"

#include "host/core/strings/WideString.h"

namespace host {

struct CodePointRange {
    char32_t mFirst;
    char32_t mLast;
};

// NameStartChar of XML 1.0 (fifth edition), section 2.3.
static constexpr CodePointRange kNameStartRanges[] = {
    {U':', U':'},     {U'A', U'Z'},     {U'_', U'_'},     {U'a', U'z'},
    {0xC0, 0xD6},     {0xD8, 0xF6},     {0xF8, 0x2FF},    {0x370, 0x37D},
    {0x37F, 0x1FFF},  {0x200C, 0x200D}, {0x2070, 0x218F}, {0x2C00, 0x2FEF},
    {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF},
};
// What NameChar adds to NameStartChar.
static constexpr CodePointRange kNameRanges[] = {
    {U'-', U'-'}, {U'.', U'.'}, {U'0', U'9'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040},
};

template <std::size_t N>
static bool InRanges(char32_t c, const CodePointRange (&ranges)[N])
{
    for (const CodePointRange& range : ranges) {
        if (c >= range.mFirst && c <= range.mLast) {
            return true;
        }
    }
    return false;
}

bool IsXMLName(const WideString& name)
{
    if (name.IsEmpty() || !InRanges(name.GetCodePoints().front(), kNameStartRanges)) {
        return false;
    }
    // The first code point is checked again here, which always passes because it already matched
    // the start ranges.
    for (char32_t c : name.GetCodePoints()) {
        if (!InRanges(c, kNameStartRanges) && !InRanges(c, kNameRanges)) {
            return false;
        }
    }
    return true;
}

}  // namespace host
