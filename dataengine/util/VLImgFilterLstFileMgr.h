#pragma once

#include "dataengine/util/SmallFileReader.h"
#include "dataengine/util/WholeFileWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Reads and writes the image list's name filters, kept one per line in "imageFilter.lst" under
// the header "## image-filter list file 1.0". The caller builds the full path from the plug-in's
// resources folder and GetFileName. Entries are taken as they stand (not trimmed; an empty line
// under the header is an empty entry); a line starting with '#' opens another section, whose
// lines are not entries, and lines before any header are ignored. The file is written through
// the writer given (borrowed, it outlives the manager); without one nothing is written. It is read
// through the reader given (borrowed likewise), or readSmallFile without one.
class VLImgFilterLstFileMgr {
public:
    VLImgFilterLstFileMgr() = default;
    explicit VLImgFilterLstFileMgr(WholeFileWriter* writer, SmallFileReader* reader = nullptr)
        : mWriter(writer), mReader(reader)
    {}
    virtual ~VLImgFilterLstFileMgr() = default;

    static std::string GetFileName();

    // The largest list read (1 MiB): a history of filter texts is a few hundred bytes.
    static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
    // What ReadFile answers for a file that is there but cannot be read for a reason other
    // than its content: it must stay as it is, not be replaced by a new list.
    static constexpr std::int32_t kNotReadable = -2;
    // What ReadFile answers for a file larger than kMaxFileBytes: it holds no list the plug-in
    // wrote, so it is put aside by the caller rather than replaced by a new list.
    static constexpr std::int32_t kTooLarge = -3;

    // Empties `entries`, then fills them in file order. 0 read; -1 when there is no file;
    // kTooLarge when it is larger than kMaxFileBytes (refused by its size); kNotReadable when it
    // cannot be opened or read, or is not a regular file. The entries then stay empty and
    // `error` names the file and says why (empty when there is no file).
    [[nodiscard]] std::int32_t ReadFile(const std::string& path, std::vector<std::string>& entries,
                                        std::string& error) const;
    [[nodiscard]] std::int32_t ReadFile(const std::string& path,
                                        std::vector<std::string>& entries) const;
    // The entries a file of at most kMaxFileBytes holds, so that ReadFile takes what WriteFile
    // wrote: the first entries (the newest) in order, up to the first that no longer fits (the
    // older ones dropped); an entry that no file could hold is left out.
    static std::vector<std::string> EntriesThatFit(const std::vector<std::string>& entries);
    // Replaces the file with the header and the entries that fit (EntriesThatFit), one per
    // line. 0 written, -1 when the
    // file cannot be written (the file there before then stays as it was), with `error` naming
    // the file and the reason.
    [[nodiscard]] std::int32_t WriteFile(const std::string& path,
                                         const std::vector<std::string>& entries,
                                         std::string& error) const;
    [[nodiscard]] std::int32_t WriteFile(const std::string& path,
                                         const std::vector<std::string>& entries) const;

private:
    WholeFileWriter* mWriter = nullptr;
    SmallFileReader* mReader = nullptr;
};
