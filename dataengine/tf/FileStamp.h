#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace TF {

// What tells one state of a file from another without reading it: its size and the time it was
// last written, as the file system reports them. Two stamps of one path that are equal say the
// file was not rewritten in between (as far as the file system's clock can tell).
struct FileStamp {
    std::uintmax_t bytes = 0;
    std::int64_t writtenNanoseconds = 0;

    // The stamp of the file at the path now; none when there is no such file or it cannot be
    // read.
    static std::optional<FileStamp> of(const std::string& path);
};

inline bool operator==(const FileStamp& a, const FileStamp& b)
{
    return a.bytes == b.bytes && a.writtenNanoseconds == b.writtenNanoseconds;
}

inline bool operator!=(const FileStamp& a, const FileStamp& b)
{
    return !(a == b);
}

inline std::ostream& operator<<(std::ostream& out, const FileStamp& stamp)
{
    return out << "FileStamp(" << stamp.bytes << " bytes, written " << stamp.writtenNanoseconds
               << " ns)";
}

}  // namespace TF
