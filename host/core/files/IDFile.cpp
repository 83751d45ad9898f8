/*
 * Implements IDFile over a normalised POSIX path: path texts go through HostPath with the active
 * boot volume, and the name, parent and child operations work on the string around its last '/'.
 * Disk checks call std::filesystem with an error code, so a failed check reads as false instead of
 * throwing.
 */
#include "host/core/files/IDFile.h"

#include "host/core/files/HostEnvironment.h"
#include "host/core/files/HostPath.h"
#include "host/core/strings/PMString.h"

#include <filesystem>
#include <ostream>
#include <system_error>

// The boot volume is read when the IDFile is made, so a host-form text converts against whichever
// environment is active at that moment.
IDFile::IDFile(const PMString& pathText)
    : mPath(host::HostPath::PathTextToPOSIXPath(pathText.GetUTF8Ref(),
                                                host::HostEnvironment::GetActiveBootVolumeName()))
{}

IDFile IDFile::FromPOSIXPath(std::string_view posixPath)
{
    IDFile file;
    file.mPath = host::HostPath::NormalisePOSIXPath(posixPath);
    return file;
}

std::string IDFile::GetFileNameUTF8() const
{
    if (mPath == "/") {
        return std::string();
    }
    // A relative one-name path has no '/', so the whole path is the name: "a.jpg" gives "a.jpg".
    const std::size_t slash = mPath.rfind('/');
    return slash == std::string::npos ? mPath : mPath.substr(slash + 1);
}

PMString IDFile::GetFileName() const
{
    PMString name(GetFileNameUTF8());
    name.SetTranslatable(false);
    return name;
}

IDFile IDFile::GetParent() const
{
    const std::size_t slash = mPath.rfind('/');
    if (mPath == "/" || slash == std::string::npos) {
        return IDFile();
    }
    const std::string_view path(mPath);
    // A slash at index 0 means the parent is the root, so "/a" gives "/" rather than an empty
    // path.
    return FromPOSIXPath(slash == 0 ? path.substr(0, 1) : path.substr(0, slash));
}

IDFile IDFile::GetChild(std::string_view name) const
{
    if (IsEmpty()) {
        return IDFile();
    }
    // Normalising the joined text drops the doubled '/' under the root ("/" and "x" give "/x"),
    // and an empty name gives this folder itself.
    return FromPOSIXPath(mPath + "/" + std::string(name));
}

bool IDFile::Exists() const
{
    std::error_code error;
    // The empty file is ruled out first, so it never reaches the file system as "".
    return !IsEmpty() && std::filesystem::exists(mPath, error);
}

bool IDFile::IsDirectory() const
{
    std::error_code error;
    return !IsEmpty() && std::filesystem::is_directory(mPath, error);
}

std::ostream& operator<<(std::ostream& out, const IDFile& file)
{
    return out << "IDFile(\"" << file.GetPOSIXPath() << "\")";
}
