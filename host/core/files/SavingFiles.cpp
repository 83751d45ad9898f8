/*
 * Names, recognises and finds the temporary files of whole-file writes. MakeSavingPathFor builds
 * "<path>.<pid>.<random>.saving", FindSavingWriter parses such a name back to its pid,
 * ListSavingFilesOf scans the target's folder with that parser, and IsSavingWriterGone judges from
 * the pid whether a left-over file's writer has ended.
 */
#include "host/core/files/SavingFiles.h"

#include <dirent.h>
#include <signal.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>

namespace host {

// The folder of `path`: "." for a bare name.
static std::string savingFolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    // A slash at position 0 is the root folder: "/a" gives "/", while "dir/a" gives "dir".
    return slash == 0 ? "/" : path.substr(0, slash);
}

static const char kSavingSuffix[] = ".saving";

// Sixteen hex digits from the kernel's random source, or from the clock and a counter when it
// cannot answer: the process id already keeps processes apart, this keeps writes apart.
static std::string randomPart()
{
    std::uint64_t value = 0;
    if (::getrandom(&value, sizeof value, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof value)) {
        static std::uint64_t sCounter = 0;
        // This fallback is taken when getrandom fails or answers short. The counter is multiplied
        // by an odd constant, so two calls at the same clock reading still get different values.
        value = static_cast<std::uint64_t>(
                    std::chrono::steady_clock::now().time_since_epoch().count()) ^
                (++sCounter * 0x9E3779B97F4A7C15ull);
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string MakeSavingPathFor(const std::string& path)
{
    return path + "." + std::to_string(::getpid()) + "." + randomPart() + kSavingSuffix;
}

pid_t FindSavingWriter(const std::string& path, const std::string& candidate)
{
    const std::size_t suffixLength = sizeof kSavingSuffix - 1;
    // The name must be longer than path plus a dot, one character and the suffix, start with path
    // and a dot, and end with ".saving".
    if (candidate.size() < path.size() + 2 + suffixLength ||
        candidate.compare(0, path.size(), path) != 0 || candidate[path.size()] != '.' ||
        candidate.compare(candidate.size() - suffixLength, suffixLength, kSavingSuffix) != 0) {
        return 0;
    }
    // "<process id>.<random>" between the path and the suffix.
    const std::string middle =
        candidate.substr(path.size() + 1, candidate.size() - path.size() - 1 - suffixLength);
    const std::size_t dot = middle.find('.');
    // The middle must be 1 to 9 decimal digits, one dot, then at least one lowercase hex digit.
    // Nine digits keep the number within pid_t for stol. For example, "1234.00ff" gives 1234.
    if (dot == 0 || dot == std::string::npos || dot > 9 || dot + 1 == middle.size() ||
        middle.find_first_not_of("0123456789") != dot ||
        middle.find_first_not_of("0123456789abcdef", dot + 1) != std::string::npos) {
        return 0;
    }
    return static_cast<pid_t>(std::stol(middle.substr(0, dot)));
}

std::vector<std::string> ListSavingFilesOf(const std::string& path)
{
    std::vector<std::string> found;
    const std::string folder = savingFolderOf(path);
    const std::size_t slash = path.rfind('/');
    // readdir answers bare names, so the folder part of path is put back in front and each
    // candidate has the same form as path.
    const std::string prefix = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        return found;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const std::string candidate = prefix + entry->d_name;
        if (FindSavingWriter(path, candidate) != 0) {
            found.push_back(candidate);
        }
    }
    ::closedir(listing);
    return found;
}

bool IsSavingWriterGone(pid_t writer)
{
    // Signal 0 only probes the process. Only ESRCH counts as gone; EPERM, from another user's
    // process, leaves it counted as there.
    return writer != ::getpid() && ::kill(writer, 0) != 0 && errno == ESRCH;
}

}  // namespace host
