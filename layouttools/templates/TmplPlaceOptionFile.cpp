#include "layouttools/templates/TmplPlaceOptionFile.h"

#include "dataengine/util/TraceLog.h"
#include "host/core/files/HostFolders.h"
#include "host/core/files/SettingsFileAside.h"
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

// What ReadOptionBytes found at the file's path.
struct OptionBytes {
    // The 8 bytes of a good file; empty otherwise.
    std::string mContents;
    // Why what is there must stay as it is (it cannot be read for a reason other than its
    // content: no permission, a failing disk, a link, folder or fifo in its place); empty
    // otherwise.
    std::string mKept;
    // Why a regular file there holds no options (its size); empty otherwise.
    std::string mDamage;
};

static OptionBytes ReadOptionBytes(const std::string& path)
{
    OptionBytes found;
    found.mKept = host::DescribeUnreadableEntry(path);
    if (!found.mKept.empty()) {
        return found;
    }
    struct stat entry {};
    if (::stat(path.c_str(), &entry) != 0) {
        return found;
    }
    if (entry.st_size != static_cast<off_t>(kOptionFileBytes)) {
        found.mDamage = "it holds " + std::to_string(entry.st_size) + " bytes, not " +
                        std::to_string(kOptionFileBytes);
        return found;
    }
    std::string error;
    if (host::ReadWholeFile(path, found.mContents, error, kOptionFileBytes) != kSuccess) {
        found.mContents.clear();
        // The reader's message names the file; the reason is what follows it.
        const std::string named = "cannot read \"" + path + "\": ";
        found.mKept = error.rfind(named, 0) == 0 ? error.substr(named.size()) : error;
        return found;
    }
    if (found.mContents.size() != kOptionFileBytes) {
        found.mDamage = "it holds " + std::to_string(found.mContents.size()) + " bytes, not " +
                        std::to_string(kOptionFileBytes);
        found.mContents.clear();
    }
    return found;
}

// A damaged file is never replaced: it is put aside ("PATH.unreadable"), with a problem of the
// host naming both, so that the options written later go to a file of their own. False, with
// `reason`, when it cannot be moved and stays where it is.
static bool PutDamagedFileAside(const std::string& path, const std::string& damage,
                                std::string& reason)
{
    std::string aside;
    if (!host::PutSettingsFileAside(path, aside, reason)) {
        return false;
    }
    host::ReportFileProblem("the template place options are not read: \"" + path + "\": " + damage +
                            "; kept as \"" + aside + "\", the defaults are used");
    return true;
}

bool ReadTmplPlaceOptionFile(int32& flags, int32& referencePoint)
{
    const std::string path = GetTmplPlaceOptionFilePath();
    if (path.empty()) {
        return false;
    }
    // Only a regular file of exactly 8 bytes is read: anything else gives the defaults; what
    // cannot be read at all is reported, and a damaged file is put aside.
    const OptionBytes found = ReadOptionBytes(path);
    if (!found.mKept.empty()) {
        ReportNotRead(path, found.mKept);
        return false;
    }
    if (!found.mDamage.empty()) {
        std::string reason;
        if (!PutDamagedFileAside(path, found.mDamage, reason)) {
            host::ReportFileProblem("the template place options are not read: \"" + path +
                                    "\": " + found.mDamage + "; it cannot be moved aside (" +
                                    reason + "), so it stays as it is and is not replaced");
        }
        return false;
    }
    if (found.mContents.empty()) {
        return false;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(found.mContents.data());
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
    // A file that cannot be read stays as it is; a damaged one is put aside first.
    const OptionBytes found = ReadOptionBytes(path);
    if (!found.mKept.empty()) {
        ReportNotWritten(path, found.mKept);
        return;
    }
    std::string reason;
    if (!found.mDamage.empty() && !PutDamagedFileAside(path, found.mDamage, reason)) {
        ReportNotWritten(path, found.mDamage + "; it cannot be moved aside (" + reason + ")");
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
