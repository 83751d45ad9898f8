/*
 * Keeps the list in one section under a fixed header. ReadFile gets the bytes through the given
 * reader or readSmallFile, turns the outcome into a return code, then collects the lines under the
 * header. WriteFile builds the header plus the entries EntriesThatFit keeps and hands the whole
 * text to the writer. Every written file therefore stays within kMaxFileBytes and can be read
 * back.
 */
#include "dataengine/util/VLImgFilterLstFileMgr.h"

#include "dataengine/util/RegularFile.h"

#include <sstream>

static const char* const kFileName = "imageFilter.lst";
static const char* const kHeader = "## image-filter list file 1.0";
constexpr std::int32_t kOk = 0;
constexpr std::int32_t kFailed = -1;

std::string VLImgFilterLstFileMgr::GetFileName()
{
    return kFileName;
}

std::int32_t VLImgFilterLstFileMgr::ReadFile(const std::string& path,
                                             std::vector<std::string>& entries) const
{
    std::string error;
    return ReadFile(path, entries, error);
}

std::int32_t VLImgFilterLstFileMgr::ReadFile(const std::string& path,
                                             std::vector<std::string>& entries,
                                             std::string& error) const
{
    entries.clear();
    error.clear();
    // A folder, device or fifo in the file's place is no list (and a fifo would never end).
    std::string bytes;
    std::string reason;
    const SmallFileReadKind read = mReader != nullptr
                                       ? mReader->readFile(path, kMaxFileBytes, bytes, reason)
                                       : readSmallFile(path, kMaxFileBytes, bytes, reason);
    // A missing file leaves error empty. The other failures put the quoted path before the
    // reader's reason, for example "\"x.lst\" is too large: 2000000 bytes, at most 1048576".
    switch (read) {
    case SmallFileReadKind::kRead:
        break;
    case SmallFileReadKind::kMissing:
        return kFailed;
    case SmallFileReadKind::kTooLarge:
        error = "\"" + path + "\" is " + reason;
        return kTooLarge;
    case SmallFileReadKind::kNotReadable:
        error = "\"" + path + "\": " + reason;
        return kNotReadable;
    }
    std::istringstream in(bytes);
    std::string section;
    std::string line;
    while (std::getline(in, line)) {
        // Any '#' line replaces the current section, so only lines after the exact header and
        // before the next '#' line count. A repeated header starts collecting again.
        if (!line.empty() && line.front() == '#') {
            section = line;
        } else if (section == kHeader) {
            entries.push_back(line);
        }
    }
    return kOk;
}

std::vector<std::string>
VLImgFilterLstFileMgr::EntriesThatFit(const std::vector<std::string>& entries)
{
    // Each line costs its bytes plus a newline; the header alone takes 29 + 1 = 30 bytes.
    const std::size_t headerBytes = std::string(kHeader).size() + 1;
    std::vector<std::string> kept;
    std::size_t bytes = headerBytes;
    for (const std::string& entry : entries) {
        const std::size_t entryBytes = entry.size() + 1;
        // An entry too long for any file is skipped and the loop goes on. One that merely does not
        // fit after earlier entries ends the loop, dropping everything after it.
        if (headerBytes + entryBytes > kMaxFileBytes) {
            continue;
        }
        if (bytes + entryBytes > kMaxFileBytes) {
            break;
        }
        kept.push_back(entry);
        bytes += entryBytes;
    }
    return kept;
}

std::int32_t VLImgFilterLstFileMgr::WriteFile(const std::string& path,
                                              const std::vector<std::string>& entries,
                                              std::string& error) const
{
    if (mWriter == nullptr) {
        error = "cannot write \"" + path + "\": no file writer";
        return kFailed;
    }
    std::string text = std::string(kHeader) + '\n';
    for (const std::string& entry : EntriesThatFit(entries)) {
        text += entry + '\n';
    }
    return mWriter->replaceFile(path, text, error) ? kOk : kFailed;
}

std::int32_t VLImgFilterLstFileMgr::WriteFile(const std::string& path,
                                              const std::vector<std::string>& entries) const
{
    std::string error;
    return WriteFile(path, entries, error);
}
