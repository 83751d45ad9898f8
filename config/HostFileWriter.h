#pragma once

#include "dataengine/util/SmallFileReader.h"
#include "dataengine/util/WholeFileWriter.h"

// The data engine's whole-file writer over the host's (host::WriteWholeFile): the file is
// written beside its target, synced and renamed over it. Stateless.
class HostFileWriter final : public WholeFileWriter {
public:
    [[nodiscard]] bool replaceFile(const std::string& path, const std::string& bytes,
                                   std::string& error) override;
};

// The data engine's small-file reader over the host's (host::ReadWholeFile), so that its reads go
// through the host's file-system calls like the host's own. Stateless.
class HostFileReader final : public SmallFileReader {
public:
    [[nodiscard]] SmallFileReadKind readFile(const std::string& path, std::size_t maxBytes,
                                             std::string& bytes, std::string& reason) override;
};

// The part of a write error that an alert shows after its own text: "\"PATH\": REASON" of
// "cannot write \"PATH\": REASON"; any other error as it is.
std::string FileAndReasonOf(const std::string& writeError);
