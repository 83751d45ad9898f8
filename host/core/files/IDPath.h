#pragma once

#include "host/core/files/IDFile.h"
#include "host/core/strings/WideString.h"

#include <cstdint>
#include <iosfwd>
#include <string>

// A path text with the type that says how to read it. Type kPOSIXPathType is a POSIX path; type
// kHostPathType (1), and any other type, is a path text as the host API takes it: POSIX when it
// starts with '/', else the colon-separated host form. A value type.
class IDPath {
public:
    using PathType = std::int32_t;
    static constexpr PathType kPOSIXPathType = 0;
    static constexpr PathType kHostPathType = 1;

    IDPath() = default;
    IDPath(const WideString& path, PathType type) : mPath(path), mType(type) {}

    const WideString& GetPath() const { return mPath; }
    PathType GetPathType() const { return mType; }
    bool IsEmpty() const { return mPath.IsEmpty(); }

    IDFile GetIDFile() const;
    // The POSIX path as UTF-8; empty for the empty path.
    std::string GetPOSIXPath() const { return GetIDFile().GetPOSIXPath(); }

    friend bool operator==(const IDPath& a, const IDPath& b)
    {
        return a.mType == b.mType && a.mPath == b.mPath;
    }
    friend bool operator!=(const IDPath& a, const IDPath& b) { return !(a == b); }

private:
    WideString mPath;
    PathType mType = kHostPathType;
};

std::ostream& operator<<(std::ostream& out, const IDPath& path);
