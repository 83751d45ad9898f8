#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace vlhost {

// The letters of a UTF-8 text, one code point each, for counting edits in letters rather than
// bytes; a byte that continues no sequence counts as a letter of its own.
std::u32string LettersOf(const std::string& text);

// The names nearest to a mistyped one, gathered from candidates offered one at a time (at most
// three kept, nearest first, then by name): those a few one-letter edits away (insertions,
// deletions, changes, case not counted), a third of the word's letters, at least two. The one
// rule for every "did you mean" of the runner (verbs, panels, record sets, item ids, fields). A
// name that differs only in case is the one meant: the names farther than it are dropped. Made
// for many candidates (the item ids of a record set of 100 000 records): a candidate whose
// length differs by more than the edits still allowed is passed over unread, a comparison stops
// as soon as every way through it needs more edits, and once three names are kept the
// allowance shrinks to the farthest of them. An empty word finds nothing.
class NearestNames {
public:
    explicit NearestNames(std::string word);

    void Offer(const std::string& candidate);
    // The names kept, nearest first; empty when no candidate was near.
    std::vector<std::string> Nearest() const;
    // The cells of the edit table worked out so far, over every candidate (what a refusal
    // costs, counted by the tests instead of timed).
    std::size_t GetCellsWorked() const { return mCellsWorked; }

private:
    static constexpr std::size_t kMaxKept = 3;
    struct Near {
        std::size_t mEdits = 0;
        std::string mName;
    };
    // The edits from the word to `candidate` when they are at most `limit`, else limit + 1.
    std::size_t EditsWithin(const std::string& candidate, std::size_t limit);

    std::u32string mWord;
    // The letters of the candidate being compared (kept to reuse its memory).
    std::u32string mCandidate;
    std::size_t mLimit = 0;
    std::array<Near, kMaxKept> mKept;
    std::size_t mKeptCount = 0;
    std::vector<std::size_t> mRow;
    std::size_t mCellsWorked = 0;
};

// The candidates nearest to a mistyped `word` by the rule of NearestNames (at most three, nearest
// first; a name in another case alone when there is one); none when none is near.
std::vector<std::string> NearestWords(const std::string& word,
                                      const std::vector<std::string>& candidates);

}  // namespace vlhost
