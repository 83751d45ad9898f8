#include "dataengine/xf/ObjectArena.h"

#include <gtest/gtest.h>

#include <cstring>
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
