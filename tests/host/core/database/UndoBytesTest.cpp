/*
 * Checks two things. Copies of UndoBytes share one block of bytes that outlives the original, and
 * empty bytes get no block at all. RecentUndoBytes::Share hands back an earlier equal block while
 * that block is still among those it keeps, and none after Clear.
 */
#include "host/core/database/UndoBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<uchar>;

TEST(UndoBytesTest, CopiesShareOneBlockThatOutlivesTheOriginal)
{
    auto original = std::make_unique<host::UndoBytes>(Bytes{1, 2, 3});
    const host::UndoBytes copy = *original;
    host::UndoBytes assigned;
    assigned = copy;
    EXPECT_EQ(copy.Data(), original->Data());
    EXPECT_EQ(assigned.Data(), original->Data());
    original.reset();
    EXPECT_EQ(copy.ToVector(), (Bytes{1, 2, 3}));
    EXPECT_EQ(assigned.ToVector(), (Bytes{1, 2, 3}));
    // Empty bytes have a null Data, so an empty UndoBytes cannot be told apart from another empty
    // one by its block.
    EXPECT_EQ(host::UndoBytes(Bytes{}).Data(), nullptr);
    EXPECT_EQ(host::UndoBytes(Bytes{}).Size(), 0u);
}

TEST(UndoBytesTest, EqualBytesRecordedSoonAfterShareTheRecentBlock)
{
    // Each row shares what it is given and expects to get the block of an earlier row (its
    // index) or a block of its own (-1).
    struct Row {
        Bytes bytes;
        int sharesWith;
    };
    const Row rows[] = {
        {{1, 2}, -1},
        {{1, 2}, 0},
        {{1, 3}, -1},
        {{1, 2}, 0},
        {{1}, -1},
        {{}, -1},
        // Seven more distinct blocks push the first two out of the eight kept.
        {{10}, -1},
        {{11}, -1},
        {{12}, -1},
        {{13}, -1},
        {{14}, -1},
        {{15}, -1},
        {{16}, -1},
        {{1, 2}, -1},
        {{1, 3}, -1},
        {{16}, 12},
    };
    host::RecentUndoBytes recent;
    std::vector<host::UndoBytes> shared;
    for (std::size_t index = 0; index < std::size(rows); ++index) {
        SCOPED_TRACE(index);
        const Row& row = rows[index];
        shared.push_back(recent.Share(host::UndoBytes(row.bytes)));
        EXPECT_EQ(shared.back().ToVector(), row.bytes);
        for (std::size_t earlier = 0; earlier < index; ++earlier) {
            // Two empty results would both have a null Data, so sharing only counts when there are
            // bytes.
            const bool same =
                shared.back().Size() != 0 && shared.back().Data() == shared[earlier].Data();
            // Sharing is compared through the named row's block, so rows 1 and 3, which both share
            // row 0's block, must also match each other and row 0, but not row 2.
            const bool expected =
                row.sharesWith >= 0 && shared[earlier].Data() == shared[row.sharesWith].Data();
            EXPECT_EQ(same, expected) << "against " << earlier;
        }
    }
    recent.Clear();
    // After Clear nothing is kept, so {16} gets a block of its own rather than row 12's.
    EXPECT_NE(recent.Share(host::UndoBytes(Bytes{16})).Data(), shared[12].Data());
}

}  // namespace
