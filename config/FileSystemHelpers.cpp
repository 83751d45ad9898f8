/*
 * Wraps the host's file utilities. The FSRef conversions also check that the POSIX path exists on
 * disk, so a missing file gives a zeroed FSRef or an empty IDFile.
 */
#include "config/FileSystemHelpers.h"

#include "host/core/files/FileUtils.h"
#include "host/core/files/afl/AString.h"
#include "host/core/files/afl/CorePathUtils.h"
#include "host/core/files/afl/MacFileUtils.h"
#include "host/core/strings/WideString.h"

#include <filesystem>
#include <ostream>
#include <system_error>

std::ostream& operator<<(std::ostream& out, const FSRef& ref)
{
    return out << "FSRef(" << ref.path << ")";
}

IDPath IDFileToIDPath(const IDFile& file)
{
    return IDPath(WideString(FileUtils::SysFileToPMString(file)), IDPath::kHostPathType);
}

std::string IDFileToUTF8Path(const IDPath& path)
{
    const adobe::afl::AString utf8(adobe::afl::CorePathUtils::APathToUTF8(path));
    // The UTF-8 path goes through the host's POSIX-to-HFS name conversion before it is returned.
    return adobe::afl::MacFileUtils::POSIXNameToHFSName(utf8).GetUTF8();
}

static bool existsOnDisk(const std::string& posixPath)
{
    std::error_code error;
    // An error from exists counts as absence, and the empty path is refused before any disk query.
    return !posixPath.empty() && std::filesystem::exists(posixPath, error) && !error;
}

FSRef IDFileToFSRef(const IDFile& file)
{
    FSRef ref;
    // The file's host path text names the same file; it is read back as the stand-in reads
    // every path text.
    const IDFile named = FileUtils::PMStringToIDFile(FileUtils::SysFileToPMString(file));
    if (existsOnDisk(named.GetPOSIXPath())) {
        ref.path = named.GetPOSIXPath();
    }
    return ref;
}

IDFile FSRefToIDFile(const FSRef& ref)
{
    // The size check counts the closing zero byte, so a path of 1023 bytes passes and one of 1024
    // bytes does not.
    if (ref.IsZero() || ref.path.size() + 1 > kFSRefPathBufferSize || !existsOnDisk(ref.path)) {
        return IDFile();
    }
    return FileUtils::PMStringToSysFile(PMString(ref.path.c_str()));
}

IDFile UTF8PathToIDFile(const std::string& utf8Path)
{
    return FileUtils::PMStringToIDFile(PMString(utf8Path.c_str()));
}

PMString IDFileToPMString(const IDFile& file)
{
    return FileUtils::IDFileToPMString(file);
}

IDFile PMStringToIDFile(const PMString& pathText)
{
    return FileUtils::PMStringToSysFile(pathText);
}
