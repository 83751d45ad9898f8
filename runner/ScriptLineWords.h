#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vlhost {

// One script line split into its words (SplitLine's rules: blanks, quotes, comments), with the
// rest of the line from each word, as a text or a path at a line's end is read. The line is
// split once; each rest is a view into one of two texts the object owns, the line as typed or
// (before a quoted word) its words joined by single spaces, so that the memory a line takes
// grows with its length, not with its number of words times its length. Empty before a split
// and after a refused one.
class ScriptLineWords {
public:
    // False, with `problem` set, for a quote left open or a closing quote with text right
    // after it.
    bool Split(std::string line, std::string& problem);

    const std::vector<std::string>& GetWords() const { return mWords; }
    // The text from word `first` to the line's last word: as typed, its blanks kept, when no
    // word from `first` on is quoted, else the words joined by single spaces; empty past the
    // last word. The view lasts while this object does and is not split again.
    std::string_view RestFrom(std::size_t first) const;

private:
    std::string mTyped;
    // The words joined by single spaces, when one of them is quoted.
    std::string mJoined;
    std::vector<std::string> mWords;
    // Where the rest from each word starts: in mJoined for the words before mFirstAsTyped, in
    // mTyped from it on.
    std::vector<std::size_t> mRestStarts;
    std::size_t mFirstAsTyped = 0;
    // The end of the last word in mTyped.
    std::size_t mTypedEnd = 0;
};

}  // namespace vlhost
