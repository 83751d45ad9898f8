#pragma once

#include "host/core/streams/IPMStream.h"

#include <vector>

namespace host {

// An IPMStream over bytes in memory: a writer that collects what is written, a reader that
// owns the bytes it is given, or a reader over bytes that someone else keeps for as long as it
// reads (undo's kept bytes, read back without a copy). Databases, undo snapshots and files are
// made of these bytes.
class MemoryStream final : public IPMStream {
public:
    static MemoryStream Writer();
    static MemoryStream Reader(std::vector<uchar> bytes);
    static MemoryStream ReaderOf(const uchar* bytes, std::size_t size);

    bool16 IsReading() const override { return mReading ? kTrue : kFalse; }
    bool16 IsWriting() const override { return mReading ? kFalse : kTrue; }
    void XferByte(uchar* bytes, std::size_t count) override;
    std::size_t Available() const override;
    bool16 IsBad() const override { return mBad ? kTrue : kFalse; }
    void SetBad() override { mBad = true; }

    // For a reader: the next `count` bytes where they are, skipped; null (and the stream bad)
    // when fewer are left. Valid while the bytes read are.
    const uchar* ReadInPlace(std::size_t count);
    // For a writer: replaces the four bytes written at `position` by `value` as XferInt32
    // writes it (a length written before the block it measures).
    void OverwriteInt32At(std::size_t position, int32 value);

    // Everything written so far (the whole buffer for a reader that owns its bytes; nothing for
    // one over bytes kept elsewhere).
    const std::vector<uchar>& Bytes() const { return mBytes; }
    std::vector<uchar> TakeBytes() { return std::move(mBytes); }
    std::size_t Position() const { return mPosition; }

private:
    MemoryStream(bool reading, std::vector<uchar> bytes);

    bool mReading = false;
    bool mBad = false;
    std::vector<uchar> mBytes;
    // What a reader reads: its own bytes, or those it was given to read where they are. A moved
    // vector keeps its buffer, so a moved reader of its own bytes still reads them.
    const uchar* mReadFrom = nullptr;
    std::size_t mReadSize = 0;
    std::size_t mPosition = 0;
};

}  // namespace host
