#pragma once

#include "host/core/base/Types.h"
#include "host/core/streams/IPMStream.h"

#include <memory>

class IDFile;

// A read stream on a file that can be set back (what StreamUtil answers).
class IPMReadStream : public IPMStream {
public:
    enum SeekFromWhere : int32 { kSeekFromStart = 0, kSeekFromCurrent = 1, kSeekFromEnd = 2 };

    // Moves the reading position `offset` bytes from the start, the current position or the
    // end, and clears the bad mark (a stream set back to its start after a short read reads
    // again). kFailure, moving nothing, for a position before the start or past the end.
    [[nodiscard]] virtual ErrorCode Seek(int64 offset, SeekFromWhere from) = 0;
    // The reading position, in bytes from the start.
    virtual std::size_t GetPosition() const = 0;
};

// Read streams on files: an IPMReadStream whose bytes are the file's, read on demand, with Seek
// (the picture services' import-preview providers each read a stream from its start). File type
// and creator codes have no meaning on this platform: any value is accepted ('????',
// kAnyFileType, is what callers pass). Only the read mode is supported. The caller owns the
// stream; the file is closed with it.
class StreamUtil {
public:
    StreamUtil() = delete;

    static constexpr int32 kOpenIn = 1;
    static constexpr uint32 kAnyFileType = 0x3F3F3F3F;

    // A stream reading the file, opened now; null when the file cannot be opened for reading
    // (missing, a folder, no permission) or `mode` is not kOpenIn.
    static std::unique_ptr<IPMReadStream> CreateFileStreamRead(const IDFile& file,
                                                               int32 mode = kOpenIn,
                                                               uint32 fileType = kAnyFileType,
                                                               uint32 creator = kAnyFileType);
    // The same, the file opened at the first read or seek; null as above when the file cannot
    // be opened for reading now. A file that goes away before the first read gives a stream
    // that is bad at once.
    static std::unique_ptr<IPMReadStream> CreateFileStreamReadLazy(const IDFile& file,
                                                                   int32 mode = kOpenIn,
                                                                   uint32 fileType = kAnyFileType,
                                                                   uint32 creator = kAnyFileType);
};
