#pragma once

#include <ostream>
#include <string>

namespace TF {

// The data file of a loaded tree as the session located it, kept host-neutral: the file's path
// as UTF-8 (or any text that the session stores and compares). Empty until set.
struct FileReference {
    std::string path;

    bool isEmpty() const { return path.empty(); }
};

inline bool operator==(const FileReference& a, const FileReference& b)
{
    return a.path == b.path;
}

inline bool operator!=(const FileReference& a, const FileReference& b)
{
    return !(a == b);
}

inline std::ostream& operator<<(std::ostream& out, const FileReference& reference)
{
    return out << "FileReference(\"" << reference.path << "\")";
}

}  // namespace TF
