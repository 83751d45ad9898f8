/*
 * Tests ChecksummedBlockWriter, which is told the body's size in advance, takes the body in writes
 * of any size, and puts it out through a callback in checksummed blocks. WriteInSteps feeds a body
 * in fixed steps and records the bytes put, whether Finish succeeded, and the most the writer held
 * at once. The tests compare this output with FrameInChecksummedBlocks of the whole body. They
 * also check that a body longer or shorter than announced fails, and that nothing is put after the
 * callback refuses. The last test checks ByteCountingStream.
 */
#include "host/core/streams/ChecksummedBlockWriter.h"

#include "host/core/streams/ByteCountingStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using host::BlockPlaceKind;
using host::kChecksummedBlockBytes;

// The i / 251 term shifts the i * 7 pattern, so the bytes do not simply repeat every 256 bytes.
// For example, byte 251 is (1757 + 1) mod 256 = 222.
std::vector<uchar> BodyOf(std::size_t size)
{
    std::vector<uchar> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<uchar>(i * 7 + i / 251);
    }
    return bytes;
}

// What a writer announced `announced` bytes puts when given `body` in writes of `step` bytes.
struct Written {
    std::vector<uchar> bytes;
    bool finished = false;
    // The largest HeldCapacity seen after any single write.
    std::size_t held = 0;
};

Written WriteInSteps(const std::vector<uchar>& body, std::size_t announced, std::size_t step,
                     BlockPlaceKind place)
{
    Written written;
    // The callback appends and always accepts, so every put lands in `bytes`.
    host::ChecksummedBlockWriter writer(announced, place, [&](const uchar* data, std::size_t size) {
        written.bytes.insert(written.bytes.end(), data, data + size);
        return true;
    });
    // XferByte is given a non-const pointer, so the const body is copied first.
    std::vector<uchar> copy = body;
    for (std::size_t at = 0; at < copy.size(); at += step) {
        // The last write may be short: 10 bytes in steps of 7 go as 7, then 3.
        writer.XferByte(copy.data() + at, std::min(step, copy.size() - at));
        // Sampled after every write, so any moment when more than one block is held gets caught.
        written.held = std::max(written.held, writer.HeldCapacity());
    }
    written.finished = writer.Finish();
    return written;
}

TEST(ChecksummedBlockWriterTest, PutsWhatTheWholeBodyFramedGivesHoldingOneBlock)
{
    const std::size_t block = kChecksummedBlockBytes;
    const struct {
        const char* name;
        std::size_t size;
        std::size_t step;
    } rows[] = {
        {"empty", 0, 1},
        {"one byte", 1, 1},
        {"a block less one, bytewise", block - 1, 1},
        {"one block, at once", block, block},
        {"a block and one, in odd steps", block + 1, 7},
        {"three blocks and some, in steps over a block", 3 * block + 17, block + 3},
        {"two blocks, in one write", 2 * block, 2 * block},
    };
    for (const BlockPlaceKind place : {BlockPlaceKind::kPlaced, BlockPlaceKind::kUnplaced}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.name) +
                         (place == BlockPlaceKind::kPlaced ? ", placed" : ", unplaced"));
            const std::vector<uchar> body = BodyOf(row.size);
            const Written written = WriteInSteps(body, body.size(), row.step, place);
            EXPECT_TRUE(written.finished);
            EXPECT_EQ(written.bytes, host::FrameInChecksummedBlocks(body, place));
            // At most one block is held, even when a single write carries two or three blocks.
            EXPECT_LE(written.held, kChecksummedBlockBytes);
        }
    }
}

TEST(ChecksummedBlockWriterTest, ABodyOtherThanAnnouncedIsNoWholeBody)
{
    const std::size_t block = kChecksummedBlockBytes;
    const std::vector<uchar> body = BodyOf(block + 10);
    // The count word, then each whole block within what was announced (length, bytes, checksum);
    // never a block past the announcement, nor the end block.
    const std::size_t countWord = 4;
    const std::size_t wholeBlock = 4 + block + 4;
    // With block - 1 announced, the first full block already passes the announcement, so only the
    // count word is put. With block + 11 announced for a body of block + 10, the first block goes
    // out whole and the last 10 bytes never do. With 0 announced, again only the count word is
    // put.
    const struct {
        const char* name;
        std::size_t announced;
        std::size_t put;
    } rows[] = {
        {"more bytes than announced, the excess filling a block", block - 1, countWord},
        {"fewer bytes than announced", body.size() + 1, countWord + wholeBlock},
        {"nothing announced", 0, countWord},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Written written = WriteInSteps(body, row.announced, 5, BlockPlaceKind::kPlaced);
        // In all three cases Finish reports failure.
        EXPECT_FALSE(written.finished);
        EXPECT_EQ(written.bytes.size(), row.put);
    }
}

TEST(ChecksummedBlockWriterTest, NothingIsPutAfterThePutThatFailed)
{
    const std::vector<uchar> body = BodyOf(4 * kChecksummedBlockBytes);
    int puts = 0;
    int putsAfterRefusal = 0;
    host::ChecksummedBlockWriter writer(body.size(), BlockPlaceKind::kPlaced,
                                        [&](const uchar* /*data*/, std::size_t /*size*/) {
                                            ++puts;
                                            if (puts > 3) {
                                                ++putsAfterRefusal;
                                            }
                                            // Accepts puts 1 and 2 and refuses put 3; any later
                                            // call would be counted in putsAfterRefusal.
                                            return puts < 3;
                                        });
    std::vector<uchar> copy = body;
    // All four blocks arrive in one write, so the refusal comes in the middle of it; after that
    // nothing may be put, and Finish must fail.
    writer.XferByte(copy.data(), copy.size());
    EXPECT_FALSE(writer.Finish());
    EXPECT_EQ(puts, 3);
    EXPECT_EQ(putsAfterRefusal, 0);
}

TEST(ChecksummedBlockWriterTest, TheCountingStreamCountsWhatIsWritten)
{
    host::ByteCountingStream counter;
    std::string text = "twelve bytes";
    int32 number = 7;
    counter.XferString(text);
    counter.XferInt32(number);
    // The string is a 4-byte length plus its 12 bytes, and the int32 adds 4, so the total is 20.
    EXPECT_EQ(counter.Count(), 4 + text.size() + 4);
    // The counting stream acts as a writer, so the Xfer calls read from the variables instead of
    // filling them.
    EXPECT_TRUE(counter.IsWriting());
}

}  // namespace
