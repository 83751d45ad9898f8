#pragma once

#include "host/core/streams/IPMStream.h"

#include <vector>

namespace host {

// An IPMStream over bytes in memory: a writer that collects what is written, or a reader over
// a copy of given bytes. Databases, undo snapshots and files are made of these bytes.
class MemoryStream final : public IPMStream {
public:
    static MemoryStream Writer();
    static MemoryStream Reader(std::vector<uchar> bytes);

    bool16 IsReading() const override { return mReading ? kTrue : kFalse; }
    bool16 IsWriting() const override { return mReading ? kFalse : kTrue; }
    void XferByte(uchar* bytes, std::size_t count) override;
    std::size_t Available() const override;
    bool16 IsBad() const override { return mBad ? kTrue : kFalse; }
    void SetBad() override { mBad = true; }

    // Everything written so far (the whole buffer for a reader).
    const std::vector<uchar>& Bytes() const { return mBytes; }
    std::vector<uchar> TakeBytes() { return std::move(mBytes); }
    std::size_t Position() const { return mPosition; }

private:
    MemoryStream(bool reading, std::vector<uchar> bytes);

    bool mReading = false;
    bool mBad = false;
    std::vector<uchar> mBytes;
    std::size_t mPosition = 0;
};

}  // namespace host
