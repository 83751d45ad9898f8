/*
 * Finds and replaces the parts of UTF-8 text that XML 1.0 cannot hold. xmlCharacterLength decodes
 * one character at a position and answers its byte length, or 0 when it must be replaced.
 * findNonXMLCharacter skips ASCII bytes and uses it to find the first such place.
 * HasNonXMLCharacters and ReplaceNonXMLCharacters both start from that scan, and the replacement
 * copies the good prefix once, then rebuilds the rest. DescribeReplacedCharacters only formats the
 * warning from a path and a count.
 */
#include "reports/XMLCharacters.h"

// The length of the UTF-8 character at `at` when it is one XML 1.0 holds (a code point of
// [#x20-#xD7FF] | [#xE000-#xFFFD] | [#x10000-#x10FFFF], or below 0x20, left to the escaping),
// else 0.
static std::size_t xmlCharacterLength(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) {
        // Bytes past the end read as 0, which is never a continuation byte, so a character cut off
        // at the end of the text answers 0 instead of reading out of range.
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
    };
    const unsigned lead = byte(0);
    // Every byte below 0x80 is one character, controls included, since those are left to the
    // escaping.
    if (lead < 0x80) {
        return 1;
    }
    const auto continuation = [&](std::size_t i) { return (byte(i) & 0xC0u) == 0x80u; };
    // Leads 0xC0 and 0xC1 could only start overlong two-byte forms, so the range starts at 0xC2;
    // every two-byte code point, 0x80 to 0x7FF, is allowed.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return continuation(1) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(1) || !continuation(2)) {
            return 0;
        }
        const unsigned codePoint =
            ((lead & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
        // For example, E0 80 80 decodes to 0, which fits in fewer bytes and so is overlong; ED A0
        // 80 decodes to 0xD800, a surrogate; EF BF BE decodes to 0xFFFE.
        const bool overlong = codePoint < 0x800;
        const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        const bool notACharacter = codePoint == 0xFFFE || codePoint == 0xFFFF;
        return overlong || surrogate || notACharacter ? 0 : 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3)) {
            return 0;
        }
        const unsigned codePoint = ((lead & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) |
                                   ((byte(2) & 0x3Fu) << 6) | (byte(3) & 0x3Fu);
        // Below 0x10000 is an overlong form; lead 0xF4 with a second byte of 0x90 or more goes
        // past the range, as F4 90 80 80 decodes to 0x110000.
        return codePoint >= 0x10000 && codePoint <= 0x10FFFF ? 4 : 0;
    }
    // Continuation bytes 0x80-0xBF and leads 0xC0, 0xC1 and 0xF5-0xFF start no character.
    return 0;
}

// Where the first character to replace starts; text.size() when there is none.
static std::size_t findNonXMLCharacter(std::string_view text, std::size_t from)
{
    for (std::size_t at = from; at < text.size();) {
        // ASCII gets the same answer as xmlCharacterLength's 1, without decoding.
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = xmlCharacterLength(text, at);
        if (length == 0) {
            return at;
        }
        at += length;
    }
    return text.size();
}

bool HasNonXMLCharacters(std::string_view text)
{
    return findNonXMLCharacter(text, 0) != text.size();
}

std::size_t ReplaceNonXMLCharacters(std::string& text)
{
    std::size_t at = findNonXMLCharacter(text, 0);
    if (at == text.size()) {
        return 0;
    }
    // Everything before the first bad place is known to be good, so it is copied whole and the
    // loop starts there.
    std::string replaced(text, 0, at);
    std::size_t count = 0;
    while (at < text.size()) {
        const std::size_t length = xmlCharacterLength(text, at);
        if (length == 0) {
            // A character XML cannot hold is replaced whole; a stray byte alone.
            const unsigned lead = static_cast<unsigned char>(text[at]);
            std::size_t skipped = 1;
            // A three-byte sequence with both continuation bytes is well formed, so it failed only
            // as overlong, surrogate or noncharacter, and EF BF BF becomes one U+FFFD with 3 bytes
            // skipped. Any other failure replaces just its first byte and looks at the next bytes
            // again, so F4 90 80 80 counts 4 replacements, one per byte.
            if (lead >= 0xE0 && lead <= 0xEF && at + 2 < text.size() &&
                (static_cast<unsigned char>(text[at + 1]) & 0xC0u) == 0x80u &&
                (static_cast<unsigned char>(text[at + 2]) & 0xC0u) == 0x80u) {
                skipped = 3;
            }
            replaced += kUTF8ReplacementCharacter;
            ++count;
            at += skipped;
            continue;
        }
        replaced.append(text, at, length);
        at += length;
    }
    // After the swap `text` holds the rebuilt string, and the count is the number of U+FFFD
    // written, not the number of bytes removed.
    text.swap(replaced);
    return count;
}

std::string DescribeReplacedCharacters(const std::string& path, std::size_t count)
{
    return "\"" + path + "\": " + std::to_string(count) +
           " character(s) XML cannot hold (such as U+FFFE or U+FFFF) written as U+FFFD";
}
