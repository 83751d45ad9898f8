#pragma once

#include <string>
#include <utility>
#include <vector>

// What became of each file the running host was asked to write: the one way a writer tells
// whoever drives the host (the runner's summary and status) that a file was written or not,
// whatever its message says. The active HostEnvironment owns the record; without one, the
// outcomes go nowhere.
namespace host {

enum class WriteOutcomeKind {
    kWritten,
    // Replaced, but syncing its folder failed: the new file is there, though after a crash the
    // folder's entry may still name the previous one.
    kWrittenFolderNotSynced,
    kNotWritten,
};

struct WriteOutcome {
    // The path the writer was asked for, never a temporary one.
    std::string mPath;
    WriteOutcomeKind mKind = WriteOutcomeKind::kWritten;
    // Why it was not written, or why its folder could not be synced.
    std::string mReason;
};

// The outcomes in the order the writes ended.
class WriteOutcomes {
public:
    void Note(WriteOutcome outcome) { mOutcomes.push_back(std::move(outcome)); }
    const std::vector<WriteOutcome>& GetOutcomes() const { return mOutcomes; }
    // The outcomes noted so far, and none kept: each is taken once.
    std::vector<WriteOutcome> Take() { return std::exchange(mOutcomes, {}); }

private:
    std::vector<WriteOutcome> mOutcomes;
};

// Adds an outcome to the active environment's record. The whole-file writes (WholeFile.h)
// note their own; a writer that fails before its write (an image that cannot be encoded, a
// folder that is not there) notes NoteFileNotWritten itself.
void NoteFileWritten(const std::string& path, bool folderSynced, const std::string& reason = {});
void NoteFileNotWritten(const std::string& path, const std::string& reason);

}  // namespace host
