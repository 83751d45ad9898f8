#include "dataengine/xf/ObjectArena.h"

#include "dataengine/xf/ArenaPoisoning.h"
#include "dataengine/xf/LargeTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// Memory of every block, in the chunks mapped as the arena grows, is writable and known as the
// arena's, and two arenas never share a block; long and short texts kept by the arena read back
// until it goes.
TEST(ObjectArena, EveryBlockOfEveryChunkIsKnownAsItsArenas)
{
    XF::ObjectArena first;
    XF::ObjectArena second;
    // Pieces larger than half a block: each takes a block of its own, so that seventy of them
    // run through chunks of one, one, two, four, eight, sixteen and thirty-two blocks.
    constexpr std::size_t kPiece = XF::kHugePageSize / 2 + 1;
    std::vector<char*> pieces;
    for (int i = 0; i < 70; ++i) {
        pieces.push_back(static_cast<char*>(first.allocate(kPiece)));
        pieces.back()[0] = static_cast<char>(i);
        pieces.back()[kPiece - 1] = static_cast<char>(i);
        void* other = second.allocate(16);
        ASSERT_EQ(&XF::ObjectArena::of(pieces.back()), &first) << "piece " << i;
        ASSERT_EQ(&XF::ObjectArena::of(pieces.back() + kPiece - 1), &first) << "piece " << i;
        ASSERT_EQ(&XF::ObjectArena::of(other), &second) << "piece " << i;
    }
    for (int i = 0; i < 70; ++i) {
        EXPECT_EQ(pieces[i][0], static_cast<char>(i));
        EXPECT_EQ(pieces[i][kPiece - 1], static_cast<char>(i));
    }

    std::vector<const std::string*> texts;
    for (int i = 0; i < 200; ++i) {
        const std::string text =
            (i % 2 == 0 ? "a text long enough for the heap " : "short ") + std::to_string(i);
        texts.push_back(i % 3 == 0 ? &first.copyText(text) : &first.internText(text));
    }
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(*texts[i],
                  (i % 2 == 0 ? "a text long enough for the heap " : "short ") + std::to_string(i));
    }
    EXPECT_EQ(&first.internText("short 1"), texts[1]);
}

// Texts that the arena's quick look-up of recent texts cannot tell apart (same length, same
// first, middle and last characters) still intern to one string each, whatever order they are
// asked for in.
TEST(ObjectArena, TextsAlikeAtTheEndsInternApart)
{
    XF::ObjectArena arena;
    const char* const alike[] = {"abcde", "axcye", "abcde", "azcze", "axcye", "", "abcde"};
    std::vector<const std::string*> kept;
    for (const char* text : alike) {
        kept.push_back(&arena.internText(text));
        EXPECT_EQ(*kept.back(), text);
    }
    EXPECT_EQ(kept[0], kept[2]);
    EXPECT_EQ(kept[0], kept[6]);
    EXPECT_EQ(kept[1], kept[4]);
    EXPECT_NE(kept[0], kept[1]);
    EXPECT_NE(kept[0], kept[3]);
    EXPECT_NE(kept[1], kept[3]);
}

// The chunks of an arena that goes serve the next arena (a tree loaded again takes over the
// pages of the last one), and what they held does not leak into its objects: each arena knows
// its own blocks.
TEST(ObjectArena, ANewArenaReusesTheChunksOfTheLastOne)
{
    XF::releaseSpareHugePages();
    char* firstBlock = nullptr;
    {
        XF::ObjectArena first;
        firstBlock = static_cast<char*>(first.allocate(64));
        std::memset(firstBlock, 0x5A, 64);
    }
    EXPECT_GE(XF::getSpareHugePageBytes(), XF::kHugePageSize);
    XF::ObjectArena second;
    char* const secondBlock = static_cast<char*>(second.allocate(64));
    EXPECT_EQ(secondBlock, firstBlock) << "the first block of the last arena, taken again";
    EXPECT_EQ(&XF::ObjectArena::of(secondBlock), &second);
    EXPECT_EQ(second.internText("kept"), "kept");
    XF::releaseSpareHugePages();
    EXPECT_EQ(XF::getSpareHugePageBytes(), 0u);
}

// An arena of `blocks` blocks (pieces larger than half a block take one each).
static void fillBlocks(XF::ObjectArena& arena, int blocks)
{
    for (int i = 0; i < blocks; ++i) {
        static_cast<char*>(arena.allocate(XF::kHugePageSize / 2 + 1))[0] = 1;
    }
}

// The chunks an arena of `blocks` blocks leaves kept when it goes alone.
static std::size_t spareLeftBy(int blocks)
{
    XF::releaseSpareHugePages();
    {
        XF::ObjectArena arena;
        fillBlocks(arena, blocks);
    }
    const std::size_t spare = XF::getSpareHugePageBytes();
    XF::releaseSpareHugePages();
    return spare;
}

// Kept chunks serve one tree: an arena that goes with at least as much as is kept replaces it
// (the pages of a tree read twice are not both kept), a smaller one adds its chunks to it.
TEST(ObjectArena, AnArenaAsLargeAsTheSpareReplacesItASmallerOneAddsToIt)
{
    struct Case {
        const char* what;
        int firstBlocks;
        int secondBlocks;
        bool bothKept;
    };
    const Case cases[] = {
        {"a tree as large as the last", 3, 3, false},
        {"a larger tree", 1, 5, false},
        {"a smaller arena", 5, 1, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::size_t first = spareLeftBy(test.firstBlocks);
        const std::size_t second = spareLeftBy(test.secondBlocks);
        // Both alive at once (a file read again while its last tree lives), the older going first.
        auto older = std::make_unique<XF::ObjectArena>();
        fillBlocks(*older, test.firstBlocks);
        auto newer = std::make_unique<XF::ObjectArena>();
        fillBlocks(*newer, test.secondBlocks);
        older.reset();
        newer.reset();
        EXPECT_EQ(XF::getSpareHugePageBytes(), test.bothKept ? first + second : second);
        XF::releaseSpareHugePages();
    }
}

// What the arena hands out is aligned to kObjectAlignment and packed that tight; memory given
// back is taken again only when it was the last handed out, so that nothing given back twice or
// still in use is handed out again.
TEST(ObjectArena, MemoryGivenBackServesTheNextRequestOnlyWhenItWasTheLast)
{
    struct Case {
        const char* what;
        std::size_t first;
        std::size_t second;
        bool giveBackFirst;  // else the second, the last handed out
        bool reused;
    };
    const Case cases[] = {
        {"the last one, of an aligned size", 64, 64, false, true},
        {"the last one, of a size rounded up", 64, 13, false, true},
        {"an earlier one", 64, 64, true, false},
        {"an earlier one of the size asked for next", 24, 24, true, false},
    };
    for (const Case& c : cases) {
        XF::ObjectArena arena;
        char* const first = static_cast<char*>(arena.allocate(c.first));
        char* const second = static_cast<char*>(arena.allocate(c.second));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first) % XF::kObjectAlignment, 0u) << c.what;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(second) % XF::kObjectAlignment, 0u) << c.what;
        EXPECT_EQ(second, first + c.first) << c.what << ": packed at the object alignment";
        char* const givenBack = c.giveBackFirst ? first : second;
        arena.giveBack(givenBack, c.giveBackFirst ? c.first : c.second);
        char* const next = static_cast<char*>(arena.allocate(c.second));
        EXPECT_EQ(next == givenBack, c.reused) << c.what;
        EXPECT_NE(next, c.giveBackFirst ? second : first) << c.what << ": still in use";
    }
}

#ifdef VL_ARENA_POISONED
// Under the address sanitizer, memory given back cannot be used until it is handed out again: a
// use of an object after its delete is reported although the arena reuses the memory.
TEST(ObjectArena, MemoryGivenBackIsPoisonedUntilHandedOutAgain)
{
    XF::ObjectArena arena;
    char* const kept = static_cast<char*>(arena.allocate(32));
    char* const given = static_cast<char*>(arena.allocate(40));
    arena.giveBack(given, 40);
    EXPECT_TRUE(__asan_address_is_poisoned(given));
    EXPECT_TRUE(__asan_address_is_poisoned(given + 39));
    EXPECT_FALSE(__asan_address_is_poisoned(kept + 31));
    char* const again = static_cast<char*>(arena.allocate(16));
    ASSERT_EQ(again, given);
    EXPECT_FALSE(__asan_address_is_poisoned(again + 15));
    EXPECT_TRUE(__asan_address_is_poisoned(again + 16)) << "the rest still given back";
}
#endif
