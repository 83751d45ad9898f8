/*
 * Writes and reads the checksummed-block framing: the Put... functions hand each word and block to
 * a callback in file order, FrameInChecksummedBlocks collects them in one vector, and
 * ReadChecksummedBlocks walks a framed body back. Both sides go through checksumOf, so a checksum
 * covers the same words when written and when read: the index word if placed, the length word,
 * then the data.
 */
#include "host/core/streams/ChecksummedBlocks.h"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace host {

static constexpr std::size_t kWordBytes = 4;

// The value as four bytes, least significant first.
static std::array<uchar, kWordBytes> wordBytes(uint32 value)
{
    std::array<uchar, kWordBytes> bytes{};
    for (std::size_t i = 0; i < kWordBytes; ++i) {
        bytes[i] = static_cast<uchar>(value >> (8 * i));
    }
    return bytes;
}

static uint32 wordAt(const uchar* data)
{
    return static_cast<uint32>(data[0]) | (static_cast<uint32>(data[1]) << 8) |
           (static_cast<uint32>(data[2]) << 16) | (static_cast<uint32>(data[3]) << 24);
}

// The checksum of a block covers its length too, so a changed length is found as well; a placed
// block's starts with its index, so the same block elsewhere does not match.
static uint32 checksumOf(BlockPlaceKind place, uint32 index, const uchar* lengthWord,
                         const uchar* data, std::size_t count)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    if (place == BlockPlaceKind::kPlaced) {
        const std::array<uchar, kWordBytes> indexWord = wordBytes(index);
        crc = crc32(crc, indexWord.data(), static_cast<uInt>(indexWord.size()));
    }
    crc = crc32(crc, lengthWord, static_cast<uInt>(kWordBytes));
    // zlib answers its initial value for a null buffer: an empty block adds nothing.
    return static_cast<uint32>(count == 0 ? crc : crc32(crc, data, static_cast<uInt>(count)));
}

bool PutChecksummedBlockCount(std::size_t bodyBytes, const PutFramedPiece& put)
{
    const std::size_t dataBlocks =
        (bodyBytes + kChecksummedBlockBytes - 1) / kChecksummedBlockBytes;
    // The count includes the end block: 4096 bytes make one data block and a count of 2, 4097
    // bytes make a count of 3, and an empty body makes 1.
    const std::array<uchar, kWordBytes> count = wordBytes(static_cast<uint32>(dataBlocks + 1));
    return put(count.data(), count.size());
}

bool PutChecksummedBlock(BlockPlaceKind place, uint32 index, const uchar* data, std::size_t size,
                         const PutFramedPiece& put)
{
    const std::array<uchar, kWordBytes> lengthWord = wordBytes(static_cast<uint32>(size));
    const std::array<uchar, kWordBytes> checksum =
        wordBytes(checksumOf(place, index, lengthWord.data(), data, size));
    // An empty block puts only its length and checksum, with no zero-size data piece; && stops at
    // the first piece refused.
    return put(lengthWord.data(), lengthWord.size()) && (size == 0 || put(data, size)) &&
           put(checksum.data(), checksum.size());
}

bool PutInChecksummedBlocks(const std::vector<uchar>& bytes, BlockPlaceKind place,
                            const PutFramedPiece& put)
{
    if (place == BlockPlaceKind::kPlaced && !PutChecksummedBlockCount(bytes.size(), put)) {
        return false;
    }
    std::size_t at = 0;
    for (uint32 index = 0;; ++index) {
        // Once at reaches the end, length is 0 and that empty block ends the body; 8192 bytes put
        // blocks 0 and 1 full and block 2 empty.
        const std::size_t length = std::min(kChecksummedBlockBytes, bytes.size() - at);
        if (!PutChecksummedBlock(place, index, bytes.data() + at, length, put)) {
            return false;
        }
        at += length;
        // The last data block is followed by the empty end block.
        if (length == 0) {
            return true;
        }
    }
}

std::vector<uchar> FrameInChecksummedBlocks(const std::vector<uchar>& bytes, BlockPlaceKind place)
{
    std::vector<uchar> out;
    const std::size_t dataBlocks =
        (bytes.size() + kChecksummedBlockBytes - 1) / kChecksummedBlockBytes;
    // Room for the body and eight bytes per data block and for the end block, plus eight more,
    // which covers the count word.
    out.reserve(bytes.size() + (dataBlocks + 2) * 2 * kWordBytes);
    (void)PutInChecksummedBlocks(bytes, place, [&out](const uchar* data, std::size_t size) {
        out.insert(out.end(), data, data + size);
        return true;
    });
    return out;
}

bool ReadChecksummedBlocks(const uchar* data, std::size_t size, std::size_t firstOffset,
                           BlockPlaceKind place, std::vector<uchar>& bytes, std::string& reason)
{
    bytes.clear();
    std::size_t at = 0;
    std::size_t recordedCount = 0;
    if (place == BlockPlaceKind::kPlaced) {
        if (size < kWordBytes) {
            reason = "the data is truncated in its block count (from byte " +
                     std::to_string(firstOffset) + ")";
            return false;
        }
        // With size 20, 16 bytes follow the count, room for two blocks at most, so a recorded
        // count of 3 is refused at once.
        recordedCount = wordAt(data);
        at = kWordBytes;
        // Each block takes at least its length and checksum: a count the size cannot hold is
        // damage, found before any block is read.
        if (recordedCount == 0 || recordedCount > (size - at) / (2 * kWordBytes)) {
            reason = "the data is truncated, or its block count " + std::to_string(recordedCount) +
                     " (at byte " + std::to_string(firstOffset) + ") is damaged";
            return false;
        }
    }
    // block counts from 1 in messages; the checksum index is block - 1, as the writer counts from
    // 0.
    uint32 block = 1;
    for (;; ++block) {
        const std::string where = "block " + std::to_string(block) + " (from byte " +
                                  std::to_string(firstOffset + at) + ")";
        if (size - at < kWordBytes) {
            reason = "the data is truncated in " + where;
            return false;
        }
        const std::size_t length = wordAt(data + at);
        // Capping the length first also keeps length + kWordBytes in the next check from
        // overflowing.
        if (length > kChecksummedBlockBytes) {
            reason = where + " is damaged: its length " + std::to_string(length) +
                     " is more than a block holds";
            return false;
        }
        // The data and the checksum word must fit after the length word: with 10 bytes left, a
        // length of 3 needs 4 + 3 + 4 = 11 and is refused.
        if (size - at - kWordBytes < length + kWordBytes) {
            reason = "the data is truncated in " + where;
            return false;
        }
        const uint32 stored = wordAt(data + at + kWordBytes + length);
        // The stored length word itself is hashed, so a changed length shows as a mismatch.
        if (checksumOf(place, block - 1, data + at, data + at + kWordBytes, length) != stored) {
            reason = where + " is damaged: its checksum does not match";
            return false;
        }
        // With a recorded count of 3, blocks 1 and 2 may hold data and block 3 must be the empty
        // end block.
        if (place == BlockPlaceKind::kPlaced && length != 0 && block >= recordedCount) {
            reason = where + " is one more than the " + std::to_string(recordedCount) +
                     " blocks recorded";
            return false;
        }
        bytes.insert(bytes.end(), data + at + kWordBytes, data + at + kWordBytes + length);
        at += 2 * kWordBytes + length;
        if (length == 0) {
            break;
        }
    }
    // block is now the end block's number, which must equal the recorded count.
    if (place == BlockPlaceKind::kPlaced && block != recordedCount) {
        reason =
            "the file holds fewer blocks than the " + std::to_string(recordedCount) + " recorded";
        return false;
    }
    if (at != size) {
        reason = "unexpected data after the database";
        return false;
    }
    return true;
}

}  // namespace host
