// The names suggested for a mistyped one, and what looking through many candidates costs,
// counted in cells of the edit table (never timed).

#include "runner/NearestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> NearestOf(const std::string& word,
                                   const std::vector<std::string>& candidates)
{
    vlhost::NearestNames nearest(word);
    for (const std::string& candidate : candidates) {
        nearest.Offer(candidate);
    }
    return nearest.Nearest();
}

TEST(NearestNames, KeepsTheThreeNearestAndPrefersANameInAnotherCase)
{
    struct Case {
        const char* mName;
        std::string mWord;
        std::vector<std::string> mCandidates;
        std::vector<std::string> mNearest;
    };
    const Case cases[] = {
        {"a letter off", "F-21", {"F-100", "F-210", "L-7"}, {"F-210"}},
        {"nearest first, then by name",
         "B-99",
         {"B-991", "B-9", "B-990", "B-99x", "B-1000"},
         {"B-9", "B-990", "B-991"}},
        // F-100 is two edits from "f-210", within the limit, but "F-210" differs in case only.
        {"another case alone", "f-210", {"F-100", "F-210", "F-211"}, {"F-210"}},
        {"every name in another case", "books", {"Books", "BOOKS", "Boots"}, {"BOOKS", "Books"}},
        {"nothing near", "B-999", {"F-100", "F-210", "L-7"}, {}},
        {"a name offered twice", "Lamps", {"Lamp", "Lamp"}, {"Lamp"}},
        {"an empty word", "", {"", "a"}, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.mName);
        EXPECT_EQ(NearestOf(row.mWord, row.mCandidates), row.mNearest);
    }
}

TEST(NearestNames, CountsLettersThatAreNotASCIIAsOneEach)
{
    // Letters, not bytes, are counted: the edits ("Stuhl" to "Stühle" is two) and the limit (a
    // third of the word's letters, at least two).
    struct LetterCase {
        const char* mName;
        std::string mWord;
        std::vector<std::string> mCandidates;
        std::vector<std::string> mNearest;
    };
    const LetterCase letterCases[] = {
        {"two letters off, four bytes", "Stuhl", {"St\xC3\xBChle", "Tisch"}, {"St\xC3\xBChle"}},
        // 14 letters (17 bytes): four edits allowed, not five.
        {"below the limit",
         "Gr\xC3\xB6\xC3\x9F"
         "en\xC3\xA4nderung",
         {"Gr\xC3\xB6sse"
          "n\xC3\xA4nderung"},
         {"Gr\xC3\xB6sse"
          "n\xC3\xA4nderung"}},
        {"at the limit",
         "Gr\xC3\xB6\xC3\x9F"
         "en\xC3\xA4nderung",
         {"Grossenanderung"},
         {"Grossenanderung"}},
        {"above the limit",
         "Gr\xC3\xB6\xC3\x9F"
         "en\xC3\xA4nderung",
         {"Grossenanderunk"},
         {}},
        // Six letters (twelve bytes): two edits allowed, not three or four.
        {"three letters more",
         "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC",
         {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBCxyz"},
         {}},
        {"two letters more",
         "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC",
         {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBCxy"},
         {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBCxy"}},
    };
    for (const LetterCase& row : letterCases) {
        SCOPED_TRACE(row.mName);
        EXPECT_EQ(NearestOf(row.mWord, row.mCandidates), row.mNearest);
    }
}

// The verbs, panels and field names offered for a mistyped word go through the same rule.
TEST(NearestWords, NamesTheCandidatesAFewEditsAwayNearestFirst)
{
    const std::vector<std::string> verbs{"session-data", "select",     "select-all",
                                         "deselect",     "show-panel", "print"};
    struct Case {
        const char* mWord;
        std::vector<std::string> mNearest;
    };
    const Case cases[] = {
        {"sesion-data", {"session-data"}},
        // "deselect" is two edits away, but the verb in another case is the one meant.
        {"SELECT", {"select"}},
        {"selekt", {"select"}},
        {"frobnicate", {}},
        {"prnt", {"print"}},
        {"selct-al", {"select-all"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vlhost::NearestWords(c.mWord, verbs), c.mNearest) << c.mWord;
    }
}

// The item ids of a record set of 100 000 records, "ITEM-000001" and on.
std::vector<std::string> ManyIds()
{
    std::vector<std::string> ids;
    for (int i = 1; i <= 100000; ++i) {
        const std::string number = std::to_string(i);
        ids.push_back("ITEM-" + std::string(6 - number.size(), '0') + number);
    }
    return ids;
}

TEST(NearestNames, ReadsNoCandidateWhoseLengthIsOutOfReach)
{
    vlhost::NearestNames nearest("B-1");
    for (const std::string& id : ManyIds()) {
        nearest.Offer(id);
    }
    EXPECT_TRUE(nearest.Nearest().empty());
    EXPECT_EQ(nearest.GetCellsWorked(), 0u);
}

TEST(NearestNames, StopsEachComparisonOnceItIsOutOfReach)
{
    // As long as the ids, but unlike them from the first letter: each comparison ends after
    // the rows that can stay within the edits allowed (3 for 11 letters) and one more.
    const std::string word = "ZZZZZZZZZZ9";
    vlhost::NearestNames nearest(word);
    const std::vector<std::string> ids = ManyIds();
    for (const std::string& id : ids) {
        nearest.Offer(id);
    }
    EXPECT_TRUE(nearest.Nearest().empty());
    const std::size_t rowsAllowed = word.size() / 3 + 1;
    EXPECT_LE(nearest.GetCellsWorked(), ids.size() * rowsAllowed * word.size());
}

}  // namespace
