#include "dataengine/util/StringUtils.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>

static constexpr const char* kQuotePlaceholder = "&dqut;";

std::vector<std::string> SplitString(const std::string& text, const std::string& delimiter)
{
    std::vector<std::string> pieces;
    if (delimiter.empty()) {
        if (!text.empty()) {
            pieces.push_back(text);
        }
        return pieces;
    }
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t found = text.find(delimiter, start);
        if (found == std::string::npos) {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, found - start));
        start = found + delimiter.size();
    }
    return pieces;
}

// Cuts the text up to the next comma at or after `start`; `start` moves past that comma, or to
// the end when there is none.
static std::string cutToComma(const std::string& line, std::size_t& start)
{
    const std::size_t comma = line.find(',', start);
    std::string piece;
    if (comma == std::string::npos) {
        piece = line.substr(start);
        start = line.size();
    } else {
        piece = line.substr(start, comma - start);
        start = comma + 1;
    }
    return piece;
}

static bool hasOddQuoteCount(const std::string& cell)
{
    std::size_t count = 0;
    for (const char c : cell) {
        if (c == '"') {
            ++count;
        }
    }
    return count % 2 == 1;
}

static void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    std::size_t position = text.find(from);
    while (position != std::string::npos) {
        text.replace(position, from.size(), to);
        position = text.find(from, position + to.size());
    }
}

// Doubled quotes become one quote, single quotes vanish; a literal placeholder in the line turns
// into a quote as well, since the placeholder is what carries doubled quotes through.
static std::string unquoteCell(std::string cell)
{
    if (cell == "\"\"") {
        return std::string();
    }
    replaceAll(cell, "\"\"", kQuotePlaceholder);
    replaceAll(cell, "\"", "");
    replaceAll(cell, kQuotePlaceholder, "\"");
    return cell;
}

std::vector<std::string> SplitCsvLine(const std::string& line)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (start < line.size()) {
        std::string cell = cutToComma(line, start);
        // An open quoted cell takes the following pieces, with their commas, until its quotes
        // pair up or the line ends.
        while (hasOddQuoteCount(cell)) {
            cell += ',';
            const bool lastPiece = line.find(',', start) == std::string::npos;
            cell += cutToComma(line, start);
            if (lastPiece) {
                break;
            }
        }
        cells.push_back(unquoteCell(std::move(cell)));
    }
    return cells;
}

std::string FormatString(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    char* buffer = nullptr;
    const int length = vasprintf(&buffer, format, arguments);
    va_end(arguments);
    if (length < 0) {
        return std::string();
    }
    const std::unique_ptr<char, decltype(&std::free)> owner(buffer, &std::free);
    return std::string(owner.get(), static_cast<std::size_t>(length));
}
