#include "host/core/streams/MemoryStream.h"

#include <cstring>

namespace host {

MemoryStream MemoryStream::Writer()
{
    // Room for what most implementations write, so that a writer seldom grows.
    constexpr std::size_t kFirstCapacity = 256;
    std::vector<uchar> bytes;
    bytes.reserve(kFirstCapacity);
    return MemoryStream(false, std::move(bytes));
}

MemoryStream MemoryStream::Reader(std::vector<uchar> bytes)
{
    return MemoryStream(true, std::move(bytes));
}

MemoryStream MemoryStream::ReaderOf(const uchar* bytes, std::size_t size)
{
    MemoryStream reader(true, std::vector<uchar>());
    reader.mReadFrom = bytes;
    reader.mReadSize = bytes ? size : 0;
    return reader;
}

MemoryStream::MemoryStream(bool reading, std::vector<uchar> bytes)
    : mReading(reading),
      mBytes(std::move(bytes)),
      mReadFrom(mBytes.data()),
      mReadSize(mBytes.size())
{}

void MemoryStream::XferByte(uchar* bytes, std::size_t count)
{
    if (count == 0) {
        return;
    }
    if (!mReading) {
        mBytes.insert(mBytes.end(), bytes, bytes + count);
        mPosition = mBytes.size();
        return;
    }
    if (mBad || count > Available()) {
        mBad = true;
        mPosition = mReadSize;
        std::memset(bytes, 0, count);
        return;
    }
    std::memcpy(bytes, mReadFrom + mPosition, count);
    mPosition += count;
}

std::size_t MemoryStream::Available() const
{
    return mReading ? mReadSize - mPosition : 0;
}

}  // namespace host
