#pragma once

#include <string>

// How the data engine replaces a whole file it writes (the ignore-status file, the image filter
// list). The engine has no file system of its own: the program hands it a writer that replaces
// files safely (the plug-in hands it the host's), so that a failed or interrupted write leaves
// the previous file as it was.
class WholeFileWriter {
public:
    virtual ~WholeFileWriter() = default;

    // Replaces the file at `path` with `bytes`. False, with `error` naming the file and the
    // reason, when the file was not replaced.
    [[nodiscard]] virtual bool replaceFile(const std::string& path, const std::string& bytes,
                                           std::string& error) = 0;
};
