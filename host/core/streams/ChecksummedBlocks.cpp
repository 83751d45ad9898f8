#include "host/core/streams/ChecksummedBlocks.h"

#include <zlib.h>

#include <algorithm>

namespace host {

static constexpr std::size_t kWordBytes = 4;

static void appendWord(std::vector<uchar>& out, uint32 value)
{
    for (std::size_t i = 0; i < kWordBytes; ++i) {
        out.push_back(static_cast<uchar>(value >> (8 * i)));
    }
}

static uint32 wordAt(const uchar* data)
{
    return static_cast<uint32>(data[0]) | (static_cast<uint32>(data[1]) << 8) |
           (static_cast<uint32>(data[2]) << 16) | (static_cast<uint32>(data[3]) << 24);
}

// The checksum of a block covers its length too, so a changed length is found as well.
static uint32 checksumOf(const uchar* lengthAndData, std::size_t count)
{
    return static_cast<uint32>(
        crc32(crc32(0L, Z_NULL, 0), lengthAndData, static_cast<uInt>(count)));
}

std::vector<uchar> FrameInChecksummedBlocks(const std::vector<uchar>& bytes)
{
    std::vector<uchar> out;
    out.reserve(bytes.size() + (bytes.size() / kChecksummedBlockBytes + 2) * 2 * kWordBytes);
    std::size_t at = 0;
    do {
        const std::size_t length = std::min(kChecksummedBlockBytes, bytes.size() - at);
        const std::size_t start = out.size();
        appendWord(out, static_cast<uint32>(length));
        out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                   bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
        appendWord(out, checksumOf(out.data() + start, kWordBytes + length));
        at += length;
        // The last data block is followed by the empty end block.
        if (length == 0) {
            break;
        }
    } while (true);
    return out;
}

bool ReadChecksummedBlocks(const uchar* data, std::size_t size, std::size_t firstOffset,
                           std::vector<uchar>& bytes, std::string& reason)
{
    bytes.clear();
    std::size_t at = 0;
    for (int block = 1;; ++block) {
        const std::string where = "block " + std::to_string(block) + " (from byte " +
                                  std::to_string(firstOffset + at) + ")";
        if (size - at < kWordBytes) {
            reason = "the data is truncated in " + where;
            return false;
        }
        const std::size_t length = wordAt(data + at);
        if (length > kChecksummedBlockBytes) {
            reason = where + " is damaged: its length " + std::to_string(length) +
                     " is more than a block holds";
            return false;
        }
        if (size - at - kWordBytes < length + kWordBytes) {
            reason = "the data is truncated in " + where;
            return false;
        }
        const uint32 stored = wordAt(data + at + kWordBytes + length);
        if (checksumOf(data + at, kWordBytes + length) != stored) {
            reason = where + " is damaged: its checksum does not match";
            return false;
        }
        bytes.insert(bytes.end(), data + at + kWordBytes, data + at + kWordBytes + length);
        at += 2 * kWordBytes + length;
        if (length == 0) {
            break;
        }
    }
    if (at != size) {
        reason = "unexpected data after the database";
        return false;
    }
    return true;
}

}  // namespace host
