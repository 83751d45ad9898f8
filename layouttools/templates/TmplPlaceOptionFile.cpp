#include "layouttools/templates/TmplPlaceOptionFile.h"

#include "dataengine/util/TraceLog.h"
#include "host/core/files/HostFolders.h"
#include "host/core/files/WholeFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

static constexpr const char* kOptionFileSubpath = "/VERSOLIN/TmplPlaceOption.dat";
// The longest preferences-folder path the file's path is built from, in bytes.
static constexpr std::size_t kMaxPreferencesPathBytes = 1024;
static constexpr std::size_t kOptionFileBytes = 8;
static constexpr mode_t kOptionFolderMode = 0755;

std::string GetTmplPlaceOptionFilePath()
{
    const IDFile folder = host::HostFolders::GetUserPreferencesFolder(/*createWhenMissing=*/true);
    const std::string& path = folder.GetPOSIXPath();
    if (path.empty() || path.size() > kMaxPreferencesPathBytes) {
        return std::string();
    }
    return path + kOptionFileSubpath;
}

static int32 DecodeInt32(const unsigned char* bytes)
{
    const uint32 bits = static_cast<uint32>(bytes[0]) | (static_cast<uint32>(bytes[1]) << 8) |
                        (static_cast<uint32>(bytes[2]) << 16) |
                        (static_cast<uint32>(bytes[3]) << 24);
    return static_cast<int32>(bits);
}

static void EncodeInt32(int32 value, unsigned char* bytes)
{
    const auto bits = static_cast<uint32>(value);
    for (int shift = 0; shift < 4; ++shift) {
        bytes[shift] = static_cast<unsigned char>(bits >> (8 * shift));
    }
}

// Written to the trace log and, since no alert shows it, to the host's problems.
static void ReportNotRead(const std::string& path, const std::string& reason)
{
    (void)TraceLog::instance().write(kTraceLevelError,
                                     "template place options: \"%s\": cannot be read: %s",
                                     path.c_str(), reason.c_str());
    host::ReportFileProblem("the template place options are not read: \"" + path + "\": " + reason);
}

// Reads the file's bytes into `contents` when it is a regular file of exactly 8 bytes; empty
// when nothing is there or the file is of another size (damage: never read, and replaced when
// the options are written). Answers why the file must stay as it is when it is there but
// cannot be read for a reason other than its content (no permission, a failing disk, a link,
// folder or fifo in its place); empty otherwise.
static std::string ReadOptionBytes(const std::string& path, std::string& contents)
{
    contents.clear();
    const std::string kept = host::DescribeUnreadableEntry(path);
    if (!kept.empty()) {
        return kept;
    }
    struct stat entry {};
    if (::stat(path.c_str(), &entry) != 0 ||
        entry.st_size != static_cast<off_t>(kOptionFileBytes)) {
        return std::string();
    }
    std::string error;
    if (host::ReadWholeFile(path, contents, error, kOptionFileBytes) != kSuccess) {
        contents.clear();
        // The reader's message names the file; the reason is what follows it.
        const std::string named = "cannot read \"" + path + "\": ";
        return error.rfind(named, 0) == 0 ? error.substr(named.size()) : error;
    }
    if (contents.size() != kOptionFileBytes) {
        contents.clear();
    }
    return std::string();
}

bool ReadTmplPlaceOptionFile(int32& flags, int32& referencePoint)
{
    const std::string path = GetTmplPlaceOptionFilePath();
    if (path.empty()) {
        return false;
    }
    // Only a regular file of exactly 8 bytes is read: anything else gives the defaults, and
    // what cannot be read at all is reported.
    std::string contents;
    const std::string kept = ReadOptionBytes(path, contents);
    if (!kept.empty()) {
        ReportNotRead(path, kept);
        return false;
    }
    if (contents.empty()) {
        return false;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(contents.data());
    const int32 point = DecodeInt32(bytes + 4);
    flags = DecodeInt32(bytes) & kTmplPlaceKnownFlags;
    referencePoint = point < kTmplReferencePointFirst || point > kTmplReferencePointLast
                         ? kDefaultTmplReferencePoint
                         : point;
    return true;
}

// The folder part of a path: up to its last '/' or '\\'; the whole path without either.
static std::string FolderOf(const std::string& path)
{
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(0, separator);
}

// Written to the trace log and, since no alert shows it, to the host's problems.
static void ReportNotWritten(const std::string& path, const std::string& reason)
{
    (void)TraceLog::instance().write(kTraceLevelError,
                                     "template place options: \"%s\": cannot be written: %s",
                                     path.c_str(), reason.c_str());
    host::ReportFileProblem("the template place options are not saved: \"" + path +
                            "\": " + reason);
}

void WriteTmplPlaceOptionFile(int32 flags, int32 referencePoint)
{
    const std::string path = GetTmplPlaceOptionFilePath();
    if (path.empty()) {
        ReportNotWritten(kOptionFileSubpath + 1, "no preferences folder");
        return;
    }
    // A file that cannot be read stays as it is: only a damaged one is replaced.
    std::string previous;
    const std::string kept = ReadOptionBytes(path, previous);
    if (!kept.empty()) {
        ReportNotWritten(path, kept);
        return;
    }
    // Usually the folder exists already; a real problem shows when the file is written.
    const std::string folder = FolderOf(path);
    if (::mkdir(folder.c_str(), kOptionFolderMode) != 0 && errno != EEXIST) {
        ReportNotWritten(path, std::strerror(errno));
        return;
    }

    unsigned char bytes[kOptionFileBytes] = {};
    EncodeInt32(flags, bytes);
    EncodeInt32(referencePoint, bytes + 4);
    std::string error;
    if (host::WriteWholeFile(path, std::string(reinterpret_cast<const char*>(bytes), sizeof bytes),
                             error) != kSuccess) {
        // The writer's message names the file; the reason is what follows it.
        const std::string named = "cannot write \"" + path + "\": ";
        ReportNotWritten(path, error.rfind(named, 0) == 0 ? error.substr(named.size()) : error);
    }
}
