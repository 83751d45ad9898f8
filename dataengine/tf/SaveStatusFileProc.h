#pragma once

#include "dataengine/tf/SaveProcessor.h"
#include "dataengine/util/WholeFileWriter.h"

#include <string>

namespace TF {

class DocumentRoot;

// Writes the ignore-status file of a tree: the marked records, field sets and fields of every
// record set read from the file (not the managed or image sets), records in record-number order,
// each followed by its subtree depth first, children in name order. A tree without marks whose
// status file was never read writes nothing; once a status file was read, saving always writes,
// so that a file read earlier is emptied rather than left stale. The file is replaced through
// the writer given (borrowed); without one nothing is written.
class SaveStatusFileProc : public SaveProcessor {
public:
    // Writes to `path` when given (not null, not empty), else to the processor's file path when
    // set, each exactly as named; else to the ".ign" file of the root's data file. kProcessOk
    // when written or when there was nothing to write; kProcessFailed for a null root, when
    // there is no file to choose, or when the file cannot be written (then the file there
    // before stays as it was and getLastError names the file and the reason).
    [[nodiscard]] std::int32_t save(DocumentRoot* root, const char* path) override;

    void setFilePath(const std::string& path) { mFilePath = path; }
    const std::string& getFilePath() const { return mFilePath; }
    void setFileWriter(WholeFileWriter* writer) { mWriter = writer; }
    // Why the last save failed; empty after a save that did not.
    const std::string& getLastError() const { return mLastError; }

private:
    std::string mFilePath;
    WholeFileWriter* mWriter = nullptr;
    std::string mLastError;
};

}  // namespace TF
