#pragma once

#include "host/core/base/Types.h"

#include <cstddef>
#include <string>
#include <vector>

// The body of a database file from format version 2 on: the database's bytes cut into blocks
// of at most kChecksummedBlockBytes, each stored as its length (uint32, little-endian), its
// bytes and the CRC-32 (zlib's) of length and bytes; an empty block, with its own checksum,
// ends the body. Any byte changed on the disk, in a length, the data or a checksum, makes a
// block's checksum disagree (or the framing fail), so damage is found before anything is read.
namespace host {

constexpr std::size_t kChecksummedBlockBytes = 4096;

std::vector<uchar> FrameInChecksummedBlocks(const std::vector<uchar>& bytes);

// The bytes of the blocks that start at `data`; false with `reason` ("block 3 (from byte 8230)
// is damaged: its checksum does not match", "the data is truncated", ...) when a block is
// damaged, the blocks are cut short or anything follows the end block. Offsets count from
// `firstOffset`, the place of `data` in the file.
[[nodiscard]] bool ReadChecksummedBlocks(const uchar* data, std::size_t size,
                                         std::size_t firstOffset, std::vector<uchar>& bytes,
                                         std::string& reason);

}  // namespace host
