#pragma once

#include "host/core/streams/ChecksummedBlocks.h"
#include "host/core/streams/IPMStream.h"

#include <cstddef>
#include <vector>

namespace host {

// A writing stream that frames what is written into it as PutInChecksummedBlocks frames the same
// bytes held whole, block by block as they come, holding no more than one block: a database goes
// into its file without its whole body in memory. A placed body starts with its block count, so
// the number of bytes to come is given first (a ByteCountingStream counts them); Finish puts the
// last block and the end block.
//
// The pieces go to `put` as they are made; once `put` answers false nothing more is put. A
// stream given more bytes than announced turns bad and puts nothing more, and Finish answers
// false when the stream is bad, `put` stopped or fewer bytes came than announced: the pieces put
// are then not a whole body, and must not be kept.
class ChecksummedBlockWriter final : public IPMStream {
public:
    ChecksummedBlockWriter(std::size_t announcedBytes, BlockPlaceKind place, PutFramedPiece put);

    bool16 IsReading() const override { return kFalse; }
    bool16 IsWriting() const override { return kTrue; }
    void XferByte(uchar* bytes, std::size_t count) override;
    std::size_t Available() const override { return 0; }
    bool16 IsBad() const override { return mBad ? kTrue : kFalse; }
    void SetBad() override { mBad = true; }

    // Puts what is left; true when the whole body was put.
    [[nodiscard]] bool Finish();

    // The most bytes of the body held at once (never more than a block).
    std::size_t HeldCapacity() const { return mBlock.capacity(); }

private:
    void putBlock();

    std::size_t mAnnounced;
    std::size_t mWritten = 0;
    BlockPlaceKind mPlace;
    PutFramedPiece mPut;
    std::vector<uchar> mBlock;
    uint32 mIndex = 0;
    bool mBad = false;
    bool mStopped = false;
};

}  // namespace host
