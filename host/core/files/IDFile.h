#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

class PMString;

// A file or folder of the file system, held as a POSIX path (UTF-8, repeated and trailing '/'
// dropped). The empty IDFile is "no file": every question about it answers empty or false.
// A value type; equality and ordering compare the paths.
class IDFile {
public:
    IDFile() = default;
    // A path text handed across the host API: POSIX when it starts with '/' or holds '/' and
    // no ':', otherwise the host's colon-separated form (host::HostPath, with the active boot volume).
    explicit IDFile(const PMString& pathText);
    static IDFile FromPOSIXPath(std::string_view posixPath);

    bool IsEmpty() const { return mPath.empty(); }
    const std::string& GetPOSIXPath() const { return mPath; }

    // The last name of the path in its POSIX form, not translatable: the whole value when the
    // path has no separator, empty for the empty file and for "/".
    PMString GetFileName() const;
    std::string GetFileNameUTF8() const;
    // The folder that holds this one: "/a/b" -> "/a", "/a" -> "/"; empty for "/", for a path of
    // one relative name and for the empty file.
    IDFile GetParent() const;
    // This folder's item of that POSIX name; the empty file stays empty.
    IDFile GetChild(std::string_view name) const;

    bool Exists() const;
    bool IsDirectory() const;

    friend bool operator==(const IDFile& a, const IDFile& b) { return a.mPath == b.mPath; }
    friend bool operator!=(const IDFile& a, const IDFile& b) { return a.mPath != b.mPath; }
    friend bool operator<(const IDFile& a, const IDFile& b) { return a.mPath < b.mPath; }

private:
    std::string mPath;
};

std::ostream& operator<<(std::ostream& out, const IDFile& file);
