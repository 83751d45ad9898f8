/*
 * Splits a script line into words and reads single words as numbers, counts, IDs and rectangles,
 * and builds the texts the runner prints about them. Each reader makes strtod, strtol or strtoul
 * consume the whole word, and turns any leftover character, range error or value out of range into
 * false with a message in `problem`. SplitLine runs first, and the other functions work on the
 * words it gives.
 */
#include "runner/ScriptWords.h"

#include "host/core/strings/PMString.h"
#include "runner/NearestNames.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace vlhost {

bool ReadNumber(const std::string& word, PMReal& number, std::string& problem)
{
    char* end = nullptr;
    // errno is cleared because strtod sets it only on a range error, so an earlier value left in
    // it would refuse a good word.
    errno = 0;
    number = std::strtod(word.c_str(), &end);
    // An empty word leaves `end` at its terminator and gives 0, so it needs its own check; "12px"
    // stops `end` at 'p' and is refused.
    if (word.empty() || *end != '\0' || errno != 0 || !std::isfinite(number)) {
        problem = "\"" + word + "\" is no number";
        return false;
    }
    // A number so large that the host's sums of a few of them (bounds' sizes, a move from a
    // far point) would overflow to infinity is refused as what is no number is.
    static_assert(kLargestScriptNumber == 1e15, "the refusal's words name the limit");
    if (std::fabs(number) > kLargestScriptNumber) {
        problem = "\"" + word + "\" is no number the host takes (at most 1e15 either way)";
        return false;
    }
    return true;
}

bool ReadCount(const std::string& word, int32& count, std::string& problem)
{
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(word.c_str(), &end, 10);
    // Counts run from 0 to 10000: "10001" and "-1" are refused, and the check before the cast
    // keeps the value inside int32.
    if (word.empty() || *end != '\0' || errno != 0 || value < 0 || value > 10000) {
        problem = "\"" + word + "\" is no count";
        return false;
    }
    count = static_cast<int32>(value);
    return true;
}

bool ReadRect(const std::vector<std::string>& words, std::size_t first, PMRect& rect,
              std::string& problem)
{
    // More words may follow the four numbers; with first 1 the line needs at least five words, and
    // only the first bad number's problem is kept.
    if (words.size() < first + 4) {
        problem = "bounds need four numbers: left top right bottom";
        return false;
    }
    PMReal values[4] = {};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!ReadNumber(words[first + i], values[i], problem)) {
            return false;
        }
    }
    rect = PMRect(values[0], values[1], values[2], values[3]);
    return true;
}

bool CheckWordCount(const std::vector<std::string>& words, std::size_t wanted, bool more,
                    std::string& problem)
{
    // Example: wanted 3 without more refuses 2 or 4 words; with more, 5 words pass.
    if (words.size() < wanted || (!more && words.size() > wanted)) {
        problem = "expected " + std::to_string(wanted) + " words (see the runner's verbs)";
        return false;
    }
    return true;
}

std::string RestOf(const std::vector<std::string>& words, std::size_t first)
{
    std::string text;
    // A first at or past the end gives an empty text; quoted words lose their quotes here, so a
    // word that held spaces can no longer be told apart.
    for (std::size_t i = first; i < words.size(); ++i) {
        text += (i > first ? " " : "") + words[i];
    }
    return text;
}

std::string ShownName(const std::string& name)
{
    const std::string shown = PMString(name).GetTranslatedString().GetUTF8String();
    return shown == name ? name : shown + " (" + name + ")";
}

bool SplitLine(const std::string& line, std::vector<std::string>& words, std::string& problem)
{
    std::vector<WordSpan> spans;
    return SplitLine(line, words, spans, problem);
}

bool SplitLine(const std::string& line, std::vector<std::string>& words,
               std::vector<WordSpan>& spans, std::string& problem)
{
    words.clear();
    spans.clear();
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    std::size_t at = 0;
    while (at < line.size()) {
        if (isBlank(line[at])) {
            ++at;
            continue;
        }
        // A comment: '#' first on the line, or standing alone between blanks.
        const bool commentStart =
            line[at] == '#' && (words.empty() || (isBlank(line[at - 1]) && at + 1 < line.size() &&
                                                  isBlank(line[at + 1])));
        if (commentStart) {
            break;
        }
        // Checked before each new word is added, so a line can reach kMaxLineWords words but not
        // one more.
        if (words.size() == kMaxLineWords) {
            problem = "the line has more words than a line may have (" +
                      std::to_string(kMaxLineWords) + ")";
            return false;
        }
        const std::size_t start = at;
        if (line[at] != '"') {
            while (at < line.size() && !isBlank(line[at])) {
                ++at;
            }
            words.emplace_back(line, start, at - start);
            spans.push_back({start, at, false});
            continue;
        }
        std::string word;
        const std::size_t opened = at++;
        bool closed = false;
        while (at < line.size() && !closed) {
            const char c = line[at++];
            // A backslash before any other character is kept as it stands: a\n inside quotes keeps
            // both the backslash and the n.
            if (c == '\\' && at < line.size() && (line[at] == '"' || line[at] == '\\')) {
                word += line[at++];
            } else if (c == '"') {
                closed = true;
            } else {
                word += c;
            }
        }
        if (!closed) {
            problem = "the quote at column " + std::to_string(opened + 1) + " is not closed";
            return false;
        }
        // Here at is just past the closing quote, which is also that quote's 1-based column: in
        // "a"b the quote at index 2 is column 3, and at is 3.
        if (at < line.size() && !isBlank(line[at])) {
            problem = "a space must follow the closing quote at column " + std::to_string(at);
            return false;
        }
        words.push_back(std::move(word));
        spans.push_back({start, at, true});
    }
    return true;
}

std::string DescribeResult(int32 code)
{
    return code == 0 ? "done" : "not done (error " + std::to_string(code) + ")";
}

bool ReadID(const std::string& word, uint32& id)
{
    char* end = nullptr;
    // Base 0 also reads a leading 0 as octal, so "010" gives 8.
    const unsigned long value = std::strtoul(word.c_str(), &end, 0);
    if (word.empty() || *end != '\0' || value == 0 || value > 0xFFFFFFFFul) {
        return false;
    }
    id = static_cast<uint32>(value);
    return true;
}

std::string JoinQuoted(const std::vector<std::string>& words, const std::string& separator)
{
    std::string joined;
    for (const std::string& word : words) {
        // No words give an empty string.
        joined += (joined.empty() ? "" : separator) + "\"" + word + "\"";
    }
    return joined;
}

}  // namespace vlhost
