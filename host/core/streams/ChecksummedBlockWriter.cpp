/*
 * Frames bytes as they arrive, buffering at most one block and putting each block as soon as it
 * fills; Finish puts the partial block and then the empty end block.
 */
#include "host/core/streams/ChecksummedBlockWriter.h"

#include <algorithm>
#include <utility>

namespace host {

ChecksummedBlockWriter::ChecksummedBlockWriter(std::size_t announcedBytes, BlockPlaceKind place,
                                               PutFramedPiece put)
    : mAnnounced(announcedBytes), mPlace(place), mPut(std::move(put))
{
    mBlock.reserve(kChecksummedBlockBytes);
    if (mPlace == BlockPlaceKind::kPlaced) {
        mStopped = !PutChecksummedBlockCount(mAnnounced, mPut);
    }
}

void ChecksummedBlockWriter::XferByte(uchar* bytes, std::size_t count)
{
    // The subtraction cannot underflow, because mWritten only grows by counts that passed this
    // check: with 10 announced and 8 written, a write of 3 turns the stream bad.
    if (count > mAnnounced - mWritten) {
        // More than the block count put first says: the blocks would not match it.
        mBad = true;
    }
    if (mBad || mStopped) {
        return;
    }
    mWritten += count;
    while (count > 0) {
        const std::size_t taken = std::min(count, kChecksummedBlockBytes - mBlock.size());
        mBlock.insert(mBlock.end(), bytes, bytes + taken);
        bytes += taken;
        count -= taken;
        if (mBlock.size() == kChecksummedBlockBytes) {
            putBlock();
        }
    }
}

void ChecksummedBlockWriter::putBlock()
{
    if (!mStopped) {
        mStopped = !PutChecksummedBlock(mPlace, mIndex, mBlock.data(), mBlock.size(), mPut);
    }
    // The index advances even once put has stopped; no later block is put then, and Finish answers
    // false.
    ++mIndex;
    mBlock.clear();
}

bool ChecksummedBlockWriter::Finish()
{
    if (mBad || mStopped || mWritten != mAnnounced) {
        return false;
    }
    if (!mBlock.empty()) {
        putBlock();
    }
    // The empty end block.
    putBlock();
    return !mStopped;
}

}  // namespace host
