#pragma once

// One Unicode code point: the element of a WideString and of story text.
using UTF32TextChar = char32_t;

// Stands in for every code point that a conversion cannot decode or encode.
constexpr UTF32TextChar kReplacementCharacter = 0xFFFD;

// The largest Unicode code point.
constexpr UTF32TextChar kLastCodePoint = 0x10FFFF;

// Whether a code point may be encoded: within the code space and not a UTF-16 surrogate.
constexpr bool IsUnicodeScalarValue(UTF32TextChar codePoint)
{
    return codePoint <= kLastCodePoint && (codePoint < 0xD800 || codePoint > 0xDFFF);
}
