#pragma once

#include "dataengine/util/WholeFileWriter.h"

#include <cstdint>
#include <string>
#include <vector>

// Reads and writes the image list's name filters, kept one per line in "imageFilter.lst" under
// the header "## image-filter list file 1.0". The caller builds the full path from the plug-in's
// resources folder and GetFileName. Entries are taken as they stand (not trimmed; an empty line
// under the header is an empty entry); a line starting with '#' opens another section, whose
// lines are not entries, and lines before any header are ignored. The file is written through
// the writer given (borrowed, it outlives the manager); without one nothing is written.
class VLImgFilterLstFileMgr {
public:
    VLImgFilterLstFileMgr() = default;
    explicit VLImgFilterLstFileMgr(WholeFileWriter* writer) : mWriter(writer) {}
    virtual ~VLImgFilterLstFileMgr() = default;

    static std::string GetFileName();

    // Empties `entries`, then fills them in file order. 0 read, -1 when the file cannot be
    // opened or is not a regular file (the entries then stay empty).
    [[nodiscard]] std::int32_t ReadFile(const std::string& path,
                                        std::vector<std::string>& entries) const;
    // Replaces the file with the header and the entries, one per line. 0 written, -1 when the
    // file cannot be written (the file there before then stays as it was), with `error` naming
    // the file and the reason.
    [[nodiscard]] std::int32_t WriteFile(const std::string& path,
                                         const std::vector<std::string>& entries,
                                         std::string& error) const;
    [[nodiscard]] std::int32_t WriteFile(const std::string& path,
                                         const std::vector<std::string>& entries) const;

private:
    WholeFileWriter* mWriter = nullptr;
};
