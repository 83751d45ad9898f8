#pragma once

#include "host/core/base/LargestNumber.h"
#include "host/core/base/Types.h"
#include "host/core/geometry/PMRect.h"

#include <string>
#include <vector>

// Reading the words of a runner script line. Each answers false for a word that is not what
// it should be, and sets `problem` to say which and why.
namespace vlhost {

// The largest number a script word may give, either way: the host's own limit for every
// number a user gives it, the one its dialogs' number boxes keep to as well.
constexpr PMReal kLargestScriptNumber = host::kLargestNumber;
// A finite number of at most kLargestScriptNumber either way ("nan", "inf", "1e308" and a
// number that overflows are refused).
bool ReadNumber(const std::string& word, PMReal& number, std::string& problem);
bool ReadCount(const std::string& word, int32& count, std::string& problem);
// An ID written in decimal or as 0x...; false (no problem set) for anything else or 0.
bool ReadID(const std::string& word, uint32& id);
// Four numbers from `words` at `first`: left, top, right, bottom.
bool ReadRect(const std::vector<std::string>& words, std::size_t first, PMRect& rect,
              std::string& problem);
// Whether a verb has its words: exactly `wanted`, or with `more` at least `wanted` (a text or a
// path to the line's end); false with "expected N words (see the runner's verbs)" otherwise.
bool CheckWordCount(const std::vector<std::string>& words, std::size_t wanted, bool more,
                    std::string& problem);
// The words from `first` on, joined by single spaces (a text or a path at a line's end).
std::string RestOf(const std::vector<std::string>& words, std::size_t first);
// A name as the user sees it (translated), followed by the stored name when that is a
// localisation key: "Template Tool (0x3b7c00kVLTmplLstToolTitleKey)".
std::string ShownName(const std::string& name);
// The most words a script line may have (a million: select-rows of a catalogue's rows); a
// longer line is refused before its words take more memory.
constexpr std::size_t kMaxLineWords = 1000000;
// The line's words split at spaces and tabs, without its comment. A comment starts at a '#'
// that is the line's first word, or at a '#' standing alone between blanks ("new  # a
// document"); any other '#' is part of its word ("Bestseller #1", "#14"). A word that starts
// with '"' runs to the next '"' and may hold spaces, tabs and '#' ("chair detail.png"); inside
// it, \" stands for a quote and \\ for a backslash. False, with `problem` set, for a quote left
// open, a closing quote with text right after it, or more than kMaxLineWords words.
bool SplitLine(const std::string& line, std::vector<std::string>& words, std::string& problem);
// Where a word of a line stands in it: from `mStart` to `mEnd` (its quotes included), and
// whether it is quoted.
struct WordSpan {
    std::size_t mStart = 0;
    std::size_t mEnd = 0;
    bool mQuoted = false;
};
// The same, with each word's place in the line in `spans` (ScriptLineWords gives the rest of
// the line from each word).
bool SplitLine(const std::string& line, std::vector<std::string>& words,
               std::vector<WordSpan>& spans, std::string& problem);
// The words each in double quotes, joined by `separator`: "\"a\" or \"b\"".
std::string JoinQuoted(const std::vector<std::string>& words, const std::string& separator);
// An operation's result code as words: "done" for 0, else "not done (error N)".
std::string DescribeResult(int32 code);

}  // namespace vlhost
