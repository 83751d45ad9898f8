/*
 * Split does all the work once per line: SplitLine yields the words and their spans, and from
 * these Split records where each word's rest starts, either in mJoined or in mTyped. RestFrom then
 * only picks the text by comparing against mFirstAsTyped and returns a substring view of it.
 */
#include "runner/ScriptLineWords.h"

#include "runner/ScriptWords.h"

#include <utility>

namespace vlhost {

bool ScriptLineWords::Split(std::string line, std::string& problem)
{
    *this = ScriptLineWords();
    std::vector<WordSpan> spans;
    if (!SplitLine(line, mWords, spans, problem)) {
        mWords.clear();
        return false;
    }
    mTyped = std::move(line);
    // Whatever follows the last word, such as trailing blanks, is left out of every rest.
    mTypedEnd = spans.empty() ? 0 : spans.back().mEnd;
    // The rests as typed start after the last quoted word.
    mFirstAsTyped = 0;
    // For the words a, "b c", d with only the second quoted, mFirstAsTyped becomes 2.
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (spans[i].mQuoted) {
            mFirstAsTyped = i + 1;
        }
    }
    mRestStarts.reserve(mWords.size());
    for (std::size_t i = 0; i < mWords.size(); ++i) {
        if (i < mFirstAsTyped) {
            // The current length plus one accounts for the space about to be added before word i.
            mRestStarts.push_back(mJoined.size() + (i > 0 ? 1 : 0));
            mJoined += (i > 0 ? " " : "") + mWords[i];
        } else {
            mRestStarts.push_back(spans[i].mStart);
        }
    }
    // The rests before the last quoted word run on to the line's last word.
    for (std::size_t i = mFirstAsTyped; mFirstAsTyped > 0 && i < mWords.size(); ++i) {
        mJoined += " " + mWords[i];
    }
    return true;
}

std::string_view ScriptLineWords::RestFrom(std::size_t first) const
{
    if (first >= mWords.size()) {
        return std::string_view();
    }
    if (first < mFirstAsTyped) {
        return std::string_view(mJoined).substr(mRestStarts[first]);
    }
    return std::string_view(mTyped).substr(mRestStarts[first], mTypedEnd - mRestStarts[first]);
}

}  // namespace vlhost
