#pragma once

#include "dataengine/util/RegularFile.h"

#include <cstddef>
#include <string>

// How the data engine reads a small file whole (the image filter list). The program may hand it
// a reader over its own file-system calls (the plug-in hands it the host's, through which a test
// can make an open or a read fail); without one, the engine reads with readSmallFile.
class SmallFileReader {
public:
    virtual ~SmallFileReader() = default;

    // As readSmallFile: the bytes of the regular file at `path` when it holds at most
    // `maxBytes`, else why not, in readSmallFile's words.
    [[nodiscard]] virtual SmallFileReadKind readFile(const std::string& path, std::size_t maxBytes,
                                                     std::string& bytes, std::string& reason) = 0;
};
