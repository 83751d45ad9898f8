#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The one rule both reports (the XML report and the Excel report) follow for text that XML 1.0
// cannot hold: U+FFFE, U+FFFF, the surrogate code points and bytes that are no UTF-8 are written
// as U+FFFD (the replacement character), so that every XML reader reads the file, and the
// report warns naming its file (DescribeReplacedCharacters). The controls below 0x20 are left
// to each report's own escaping.

// The UTF-8 encoding of U+FFFD.
inline constexpr std::string_view kUTF8ReplacementCharacter = "\xEF\xBF\xBD";

// Whether `text` holds anything ReplaceNonXMLCharacters would replace.
[[nodiscard]] bool HasNonXMLCharacters(std::string_view text);
// Replaces in `text` each character XML 1.0 cannot hold (and each byte that starts no UTF-8
// character, one by one) with U+FFFD; answers how many were replaced.
std::size_t ReplaceNonXMLCharacters(std::string& text);
// The warning for a report file in which `count` characters were replaced:
// "\"PATH\": N character(s) XML cannot hold (such as U+FFFE or U+FFFF) written as U+FFFD".
std::string DescribeReplacedCharacters(const std::string& path, std::size_t count);
