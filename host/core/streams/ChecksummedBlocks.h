#pragma once

#include "host/core/base/Types.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The body of a database file from format version 2 on: the database's bytes cut into blocks
// of at most kChecksummedBlockBytes, each stored as its length (uint32, little-endian), its
// bytes and the CRC-32 (zlib's) of length and bytes; an empty block, with its own checksum,
// ends the body. Any byte changed on the disk, in a length, the data or a checksum, makes a
// block's checksum disagree (or the framing fail), so damage is found before anything is read.
//
// Placed blocks (format version 3 on) also bind each block to its place: the body starts with
// the number of blocks, the end block included (uint32), and a block's checksum covers its
// index (uint32, counting from 0) before its length and bytes. Blocks swapped, dropped or
// repeated, each whole and well formed, are then refused as well.
namespace host {

constexpr std::size_t kChecksummedBlockBytes = 4096;

enum class BlockPlaceKind {
    kUnplaced,  // each block checked alone (format version 2)
    kPlaced,    // a block count first; each block's checksum covers its index
};

std::vector<uchar> FrameInChecksummedBlocks(const std::vector<uchar>& bytes,
                                            BlockPlaceKind place = BlockPlaceKind::kPlaced);

// The same framing handed to `put` piece by piece as it is made (a word, a block's bytes from
// `bytes` itself, its checksum), in file order, so that nothing of it is copied on the way; it
// stops at the first piece `put` answers false to. False when it stopped.
using PutFramedPiece = std::function<bool(const uchar* data, std::size_t size)>;
bool PutInChecksummedBlocks(const std::vector<uchar>& bytes, BlockPlaceKind place,
                            const PutFramedPiece& put);

// The framing's parts, for a body framed as it is made (ChecksummedBlockWriter): the block count
// a placed body of `bodyBytes` starts with, and the block at `index` of `size` bytes (at most
// kChecksummedBlockBytes; the empty one ends the body). False when `put` answered false.
bool PutChecksummedBlockCount(std::size_t bodyBytes, const PutFramedPiece& put);
bool PutChecksummedBlock(BlockPlaceKind place, uint32 index, const uchar* data, std::size_t size,
                         const PutFramedPiece& put);

// The bytes of the blocks that start at `data`; false with `reason` ("block 3 (from byte 8230)
// is damaged: its checksum does not match", "the data is truncated", ...) when a block is
// damaged or out of its place, the blocks are cut short, their number is not the one recorded
// or anything follows the end block. Offsets count from `firstOffset`, the place of `data` in
// the file.
[[nodiscard]] bool ReadChecksummedBlocks(const uchar* data, std::size_t size,
                                         std::size_t firstOffset, BlockPlaceKind place,
                                         std::vector<uchar>& bytes, std::string& reason);

}  // namespace host
