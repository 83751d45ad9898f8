#include "binding/elements/PackedTextList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Packs `texts` (up to eight) in order, as a caller's braced list would.
PackedTextList Pack(const std::vector<WideString>& texts)
{
    const WideString none;
    auto at = [&](std::size_t index) -> const WideString& {
        return index < texts.size() ? texts[index] : none;
    };
    if (texts.size() <= 4) {
        return PackedTextList({at(0), at(1), at(2), at(3)});
    }
    return PackedTextList({at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)});
}

// Whether `list` holds exactly `texts` (up to four), given as a list of that many texts.
bool HoldsAll(const PackedTextList& list, const std::vector<WideString>& texts)
{
    switch (texts.size()) {
    case 0:
        return list.Holds(PackedTextList::Texts{});
    case 1:
        return list.Holds({texts[0]});
    case 2:
        return list.Holds({texts[0], texts[1]});
    case 3:
        return list.Holds({texts[0], texts[1], texts[2]});
    default:
        return list.Holds({texts[0], texts[1], texts[2], texts[3]});
    }
}

std::vector<WideString> Texts(const std::vector<std::u32string>& codePoints)
{
    return std::vector<WideString>(codePoints.begin(), codePoints.end());
}

}  // namespace

// Each list comes back text by text, takes the bytes its widths promise (3 header bytes, one
// offset per kept text, the code points), and a copy is equal.
TEST(PackedTextList, KeepsEveryTextInAnExactSizeBlock)
{
    struct Row {
        const char* name;
        std::vector<std::u32string> texts;
        int32 count;
        std::size_t blockSize;
    };
    const std::u32string longText(300, U'x');
    const std::u32string hugeText(70000, U'y');
    const Row rows[] = {
        {"nothing", {}, 0, 0},
        {"only empty texts", {U"", U"", U"", U""}, 0, 0},
        {"ASCII", {U"L-100", U"Reading lamp"}, 2, 3 + 2 + 17},
        {"empty texts at the end are not kept", {U"a", U"", U"b", U"", U""}, 3, 3 + 3 + 2},
        {"an empty first text", {U"", U"x"}, 2, 3 + 2 + 1},
        {"eight distinct texts",
         {U"K", U"Label", U"89.00", U"EUR 89", U"//L/p[1]", U"2025-02-01", U"1,10", U"lamp"},
         8,
         3 + 8 + 43},
        // The widest code point that still takes one byte, and the first that takes two.
        {"Latin-1 in one byte", {U"\u00e0\u00ff"}, 1, 3 + 1 + 2},
        {"U+0100 takes two bytes", {U"a", U"\u0100"}, 2, 3 + 2 + 2 * 2},
        {"U+FFFF takes two bytes", {U"\uffff"}, 1, 3 + 1 + 2},
        {"an astral code point widens every text", {U"ab", U"\U0001F600"}, 2, 3 + 2 + 3 * 4},
        // Values no Unicode text holds still come back exactly (a damaged document may hold them).
        {"not code points", {std::u32string{char32_t(0xD800), char32_t(0xFFFFFFFF)}}, 1, 3 + 1 + 8},
        {"255 code points fit one-byte offsets", {std::u32string(255, U'z')}, 1, 3 + 1 + 255},
        {"256 code points need two-byte offsets",
         {U"a", std::u32string(255, U'z')},
         2,
         3 + 4 + 256},
        {"a long text among short ones", {U"a", longText, U"b"}, 3, 3 + 3 * 2 + 302},
        {"more than 65535 code points", {hugeText, U"z"}, 2, 3 + 2 * 4 + 70001},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<WideString> texts = Texts(row.texts);
        const PackedTextList list = Pack(texts);
        EXPECT_EQ(list.Count(), row.count);
        EXPECT_EQ(list.BlockSize(), row.blockSize);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(i);
            const int32 index = static_cast<int32>(i);
            EXPECT_EQ(list.Get(index), texts[i]);
            EXPECT_TRUE(list.Holds(index, texts[i]));
        }
        for (const int32 outside : {-1, row.count, 255}) {
            EXPECT_EQ(list.Get(outside), WideString());
        }
        const PackedTextList copy(list);
        EXPECT_EQ(copy, list);
        EXPECT_EQ(copy.BlockSize(), list.BlockSize());
        PackedTextList assigned = Pack(Texts({U"something else"}));
        assigned = copy;
        EXPECT_EQ(assigned, list);
        EXPECT_EQ(assigned.Get(row.count - 1), list.Get(row.count - 1));
    }
}

// Holds compares text by text in place: the split between texts counts, a code point is
// compared whole (not by its low byte), and trailing empty texts equal missing ones.
TEST(PackedTextList, HoldsOnlyTheTextsItWasPackedFrom)
{
    const WideString abc(U"abc");
    const WideString de(U"de");
    const PackedTextList list({abc, de});
    struct Row {
        const char* name;
        std::vector<std::u32string> texts;
        bool holds;
    };
    const Row rows[] = {
        {"the same texts", {U"abc", U"de"}, true},
        {"with empty texts after them", {U"abc", U"de", U"", U""}, true},
        {"another last code point", {U"abc", U"df"}, false},
        {"the same code points split elsewhere", {U"ab", U"cde"}, false},
        {"a text fewer", {U"abc"}, false},
        {"a text more", {U"abc", U"de", U"f"}, false},
        {"a longer last text", {U"abc", U"de!"}, false},
        // U+0165 and 'e' (U+0065) share their low byte.
        {"a code point with the same low byte", {U"abc", U"d\u0165"}, false},
        {"nothing", {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<WideString> texts = Texts(row.texts);
        EXPECT_EQ(HoldsAll(list, texts), row.holds);
        EXPECT_EQ(Pack(texts) == list, row.holds);
    }
}
