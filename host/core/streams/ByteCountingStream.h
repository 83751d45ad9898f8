#pragma once

#include "host/core/streams/IPMStream.h"

#include <cstddef>

namespace host {

// A writing stream that keeps nothing of what is written into it but its number of bytes: how
// long a body will be, before it is written where its length must come first.
class ByteCountingStream final : public IPMStream {
public:
    bool16 IsReading() const override { return kFalse; }
    bool16 IsWriting() const override { return kTrue; }
    bool16 IsCountingOnly() const override { return kTrue; }
    void XferByte(uchar* /*bytes*/, std::size_t count) override { mCount += count; }
    std::size_t Available() const override { return 0; }
    bool16 IsBad() const override { return mBad ? kTrue : kFalse; }
    void SetBad() override { mBad = true; }

    std::size_t Count() const { return mCount; }

private:
    std::size_t mCount = 0;
    bool mBad = false;
};

}  // namespace host
