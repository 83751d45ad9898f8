#pragma once

#include <iosfwd>
#include <string>

// A reference to an existing file or folder as the file-system helpers hand it on: its POSIX
// path (UTF-8). The zeroed reference, the default, refers to nothing. A value type.
struct FSRef {
    std::string path;

    bool IsZero() const { return path.empty(); }
};

inline bool operator==(const FSRef& a, const FSRef& b)
{
    return a.path == b.path;
}
inline bool operator!=(const FSRef& a, const FSRef& b)
{
    return a.path != b.path;
}

// Prints "FSRef(<path>)", so that a failing test shows it.
std::ostream& operator<<(std::ostream& out, const FSRef& ref);
