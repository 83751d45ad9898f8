#pragma once

// Reading the examples of a Markdown document (README.md, docs/*.md) and comparing what a run
// prints with the lines the document quotes after it. The conventions are told in the README's
// "Examples that run" and at the top of ReadmeExamplesTest.cpp.

#include <cstddef>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace runnertest {

// One fenced block of a document: the line of its opening fence, the words of its info string
// (```vls shelf.vls gives "vls" and "shelf.vls") and its text.
struct FencedBlock {
    int mLine = 0;
    std::vector<std::string> mInfo;
    std::string mText;
};

inline std::vector<std::string> SplitAtBlanks(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    std::string word;
    while (in >> word) {
        words.push_back(word);
    }
    return words;
}

inline std::vector<std::string> SplitLines(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

inline std::vector<FencedBlock> FencedBlocks(const std::string& markdown)
{
    std::vector<FencedBlock> blocks;
    bool inside = false;
    int number = 0;
    for (const std::string& line : SplitLines(markdown)) {
        ++number;
        if (line.rfind("```", 0) == 0) {
            inside = !inside;
            if (inside) {
                blocks.push_back(FencedBlock{number, SplitAtBlanks(line.substr(3)), std::string()});
            }
        } else if (inside) {
            blocks.back().mText += line + "\n";
        }
    }
    return blocks;
}

// A run's last line ("done: ..." or "stopped at line N: ...") without its seconds, which differ
// from run to run; any other line as it is.
inline std::string WithoutRunSeconds(const std::string& line)
{
    if (line.rfind("done: ", 0) != 0 && line.rfind("stopped at line ", 0) != 0) {
        return line;
    }
    static const std::regex seconds(", [0-9]+(\\.[0-9]+)? s$");
    return std::regex_replace(line, seconds, ", s");
}

// Whether a printed line is the quoted one, in which "..." stands for any text.
inline bool QuotedLineMatches(const std::string& quotedLine, const std::string& printedLine)
{
    const std::string quoted = WithoutRunSeconds(quotedLine);
    const std::string printed = WithoutRunSeconds(printedLine);
    static const std::string gap = "...";
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (std::size_t at = quoted.find(gap); at != std::string::npos; at = quoted.find(gap, from)) {
        pieces.push_back(quoted.substr(from, at - from));
        from = at + gap.size();
    }
    pieces.push_back(quoted.substr(from));
    if (pieces.size() == 1) {
        return printed == quoted;
    }
    const std::string& first = pieces.front();
    const std::string& last = pieces.back();
    if (printed.size() < first.size() + last.size() ||
        printed.compare(0, first.size(), first) != 0 ||
        printed.compare(printed.size() - last.size(), last.size(), last) != 0) {
        return false;
    }
    std::size_t at = first.size();
    const std::size_t end = printed.size() - last.size();
    for (std::size_t piece = 1; piece + 1 < pieces.size(); ++piece) {
        at = printed.find(pieces[piece], at);
        if (at == std::string::npos || at + pieces[piece].size() > end) {
            return false;
        }
        at += pieces[piece].size();
    }
    return true;
}

// The first quoted line that the output does not print in its order (a line of "..." alone
// skipped), or an empty text when the output prints every one.
inline std::string FirstQuotedLineNotPrinted(const std::string& quoted, const std::string& output)
{
    const std::vector<std::string> printed = SplitLines(output);
    std::size_t next = 0;
    for (const std::string& line : SplitLines(quoted)) {
        if (line == "...") {
            continue;
        }
        while (next < printed.size() && !QuotedLineMatches(line, printed[next])) {
            ++next;
        }
        if (next == printed.size()) {
            return line.empty() ? std::string("(an empty line)") : line;
        }
        ++next;
    }
    return std::string();
}

}  // namespace runnertest
