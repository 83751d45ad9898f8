#pragma once

#include "dataengine/util/WholeFileWriter.h"

#include <cerrno>
#include <cstring>
#include <fstream>

// The data engine's tests write files directly: what they check is what is written and when,
// not how safely (the host's writer has tests of its own). A failure names the file and errno.
class PlainFileWriter final : public WholeFileWriter {
public:
    bool replaceFile(const std::string& path, const std::string& bytes, std::string& error) override
    {
        errno = 0;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
        out.close();
        if (!out) {
            error = "cannot write \"" + path + "\": " + std::strerror(errno);
            return false;
        }
        return true;
    }
};
