#include "host/core/files/StreamUtil.h"

#include "host/core/files/IDFile.h"
#include "host/core/files/WholeFile.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// The file opened for reading when it is a regular file, with its size.
FilePtr OpenRegularFile(const std::string& path, std::size_t& size)
{
    std::string error;
    FilePtr file(path.empty() ? nullptr : host::OpenRegularFileForReading(path, error));
    struct stat status {};
    if (!file || fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size < 0) {
        return nullptr;
    }
    size = static_cast<std::size_t>(status.st_size);
    return file;
}

// A reading IPMStream over a file. Reads never go past the size the file had when it was
// opened: a read asking for more marks the stream bad and yields zeros, as every host stream
// does.
class FileReadStream final : public IPMReadStream {
public:
    FileReadStream(std::string path, FilePtr file, std::size_t size)
        : mPath(std::move(path)), mFile(std::move(file)), mSize(size), mOpened(mFile != nullptr)
    {}

    bool16 IsReading() const override { return kTrue; }
    bool16 IsWriting() const override { return kFalse; }

    void XferByte(uchar* bytes, std::size_t count) override
    {
        if (count == 0) {
            return;
        }
        if (!Open() || mBad || count > mSize - mPosition ||
            std::fseek(mFile.get(), static_cast<long>(mPosition), SEEK_SET) != 0 ||
            std::fread(bytes, 1, count, mFile.get()) != count) {
            mBad = true;
            mPosition = mSize;
            std::memset(bytes, 0, count);
            return;
        }
        mPosition += count;
    }

    std::size_t Available() const override { return mOpened ? mSize - mPosition : 0; }
    bool16 IsBad() const override { return mBad ? kTrue : kFalse; }
    void SetBad() override { mBad = true; }

    ErrorCode Seek(int64 offset, SeekFromWhere from) override
    {
        if (!Open()) {
            return kFailure;
        }
        const int64 base = from == kSeekFromStart     ? 0
                           : from == kSeekFromCurrent ? static_cast<int64>(mPosition)
                                                      : static_cast<int64>(mSize);
        // Offsets beyond ±2^62 are refused before they could overflow the sum.
        constexpr int64 kLimit = int64{1} << 62;
        if (offset > kLimit || offset < -kLimit || base + offset < 0 ||
            static_cast<uint64>(base + offset) > mSize) {
            return kFailure;
        }
        mPosition = static_cast<std::size_t>(base + offset);
        mBad = false;
        return kSuccess;
    }
    std::size_t GetPosition() const override { return mPosition; }

private:
    // Opens a lazily made stream's file once; false (the stream bad) when it cannot.
    bool Open()
    {
        if (!mOpened) {
            mOpened = true;
            mFile = OpenRegularFile(mPath, mSize);
            mBad = mBad || !mFile;
        }
        return mFile != nullptr;
    }

    std::string mPath;
    FilePtr mFile;
    std::size_t mSize = 0;
    std::size_t mPosition = 0;
    bool mOpened = false;
    bool mBad = false;
};

}  // namespace

std::unique_ptr<IPMReadStream> StreamUtil::CreateFileStreamRead(const IDFile& file, int32 mode,
                                                                uint32, uint32)
{
    std::size_t size = 0;
    FilePtr opened = mode == kOpenIn ? OpenRegularFile(file.GetPOSIXPath(), size) : nullptr;
    if (!opened) {
        return nullptr;
    }
    return std::make_unique<FileReadStream>(file.GetPOSIXPath(), std::move(opened), size);
}

std::unique_ptr<IPMReadStream> StreamUtil::CreateFileStreamReadLazy(const IDFile& file, int32 mode,
                                                                    uint32, uint32)
{
    std::size_t size = 0;
    if (mode != kOpenIn || !OpenRegularFile(file.GetPOSIXPath(), size)) {
        return nullptr;
    }
    return std::make_unique<FileReadStream>(file.GetPOSIXPath(), nullptr, 0);
}
