/*
 * Implements an IPMStream over bytes in memory, in three modes: a writer that appends to its own
 * vector, a reader that owns its vector, and a reader over a caller's buffer that it does not own.
 * Every read goes through mReadFrom and mReadSize, which are set once by the constructor or by
 * ReaderOf. A read that asks for more than is left marks the stream bad, parks the position at the
 * end and fails, and every later read of one or more bytes fails too.
 */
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
    // The vector stays empty, so the constructor's mReadFrom and mReadSize are replaced here, and
    // Bytes() of this reader stays empty.
    MemoryStream reader(true, std::vector<uchar>());
    reader.mReadFrom = bytes;
    // A null buffer reads as empty, so any read of one or more bytes turns the stream bad instead
    // of touching null.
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
    // A bad reader stays bad, even for a read that would fit, and the caller gets zeros. For
    // example, asking for 8 bytes with 5 left zero-fills all 8 and leaves nothing readable.
    if (mBad || count > Available()) {
        mBad = true;
        mPosition = mReadSize;
        std::memset(bytes, 0, count);
        return;
    }
    std::memcpy(bytes, mReadFrom + mPosition, count);
    mPosition += count;
}

const uchar* MemoryStream::ReadInPlace(std::size_t count)
{
    if (!mReading || mBad || count > Available()) {
        mBad = true;
        mPosition = mReadSize;
        return nullptr;
    }
    const uchar* bytes = mReadFrom + mPosition;
    mPosition += count;
    return bytes;
}

void MemoryStream::OverwriteInt32At(std::size_t position, int32 value)
{
    // Ignored on a reader or when the four bytes would pass the end. For example, position 6 in a
    // 9-byte buffer needs bytes 6 to 9, so the call is skipped.
    if (mReading || position + 4 > mBytes.size()) {
        return;
    }
    const auto bits = static_cast<uint32>(value);
    for (std::size_t i = 0; i < 4; ++i) {
        // Low byte first, so 0x01020304 becomes the bytes 04 03 02 01.
        mBytes[position + i] = static_cast<uchar>(bits >> (8 * i));
    }
}

std::size_t MemoryStream::Available() const
{
    // A writer reports nothing available. A reader's position never passes mReadSize, so this
    // cannot wrap.
    return mReading ? mReadSize - mPosition : 0;
}

}  // namespace host
