#pragma once

#include <string>
#include <vector>

// A zip archive built in memory with libzip, so that it reaches the disk through the host's
// whole-file writer, whole or not at all, and every error of building it is seen. Each file is
// stored under its own name without its folder (as "zip -j" stores it), in the order given; no
// folder entries are made. Text (the XML report, the CSV) is deflated at zlib's fast level 3:
// the default level took twice as long for some 12 % less. A PDF or JPEG, whose streams
// are compressed already, is stored as it is (as "zip -n .pdf:.jpg" stores it).

// Builds the archive of `files` (POSIX paths of regular files) into `archive`. False with
// `reason` naming the file and libzip's reason when a file cannot be read or the archive cannot
// be made; `archive` is then empty.
[[nodiscard]] bool BuildZipArchive(const std::vector<std::string>& files, std::string& archive,
                                   std::string& reason);
