#pragma once

#include <string>
#include <vector>

// Small stateless helpers on UTF-8 texts, meant for short texts (one line, one key list).

// Splits at every occurrence of `delimiter`. Consecutive delimiters give empty pieces and a
// leading one gives a first empty piece; a trailing delimiter gives no last piece and an empty
// text gives none. Pieces are not trimmed. An empty delimiter gives the whole text as one piece.
std::vector<std::string> SplitString(const std::string& text, const std::string& delimiter);

// Splits one CSV line into cells at commas, where double quotes protect commas and a doubled
// quote stands for one quote. A trailing comma gives no last empty cell; an unclosed quote keeps
// the rest of the line (with the commas met) in its cell. Cells are not trimmed.
std::vector<std::string> SplitCsvLine(const std::string& line);

// printf-style formatting into a string; an empty text when formatting fails.
std::string FormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
