/*
 * Adapts the host's whole-file write and read to the data engine's interfaces. It reshapes the
 * host's read errors into a reason without the quoted path, and trims the write prefix for alerts.
 */
#include "config/HostFileWriter.h"

#include "host/core/files/WholeFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

bool HostFileWriter::replaceFile(const std::string& path, const std::string& bytes,
                                 std::string& error)
{
    return host::WriteWholeFile(path, bytes, error) == kSuccess;
}

SmallFileReadKind HostFileReader::readFile(const std::string& path, std::size_t maxBytes,
                                           std::string& bytes, std::string& reason)
{
    reason.clear();
    struct stat entry {};
    // A stat failure other than ENOENT still goes on to the host read, which then reports its own
    // error.
    if (::stat(path.c_str(), &entry) != 0 && errno == ENOENT) {
        bytes.clear();
        reason = std::strerror(ENOENT);
        return SmallFileReadKind::kMissing;
    }
    std::string error;
    if (host::ReadWholeFile(path, bytes, error, maxBytes) == kSuccess) {
        return SmallFileReadKind::kRead;
    }
    // The host's words, in readSmallFile's: without the file's name, which the caller gives.
    const std::string quoted = "\"" + path + "\"";
    const std::string tooLarge = quoted + " is too large: ";
    const std::string notRead = "cannot read " + quoted + ": ";
    if (error.rfind(tooLarge, 0) == 0) {
        // Skips the quoted path and " is ", so for path a the text "\"a\" is too large: X" gives
        // "too large: X".
        reason = error.substr(quoted.size() + 4);
        return SmallFileReadKind::kTooLarge;
    }
    if (error.rfind(notRead, 0) == 0) {
        reason = error.substr(notRead.size());
    } else if (error.rfind(quoted + " is ", 0) == 0) {
        // Other "is" errors keep their wording with "it" in place of the path, so "\"a\" is X"
        // gives "it is X".
        reason = "it" + error.substr(quoted.size());
    } else {
        reason = error;
    }
    return SmallFileReadKind::kNotReadable;
}

std::string FileAndReasonOf(const std::string& writeError)
{
    static const std::string kPrefix = "cannot write ";
    return writeError.rfind(kPrefix, 0) == 0 ? writeError.substr(kPrefix.size()) : writeError;
}
