/*
 * Adds write outcomes to the active HostEnvironment's WriteOutcomes through one helper; when no
 * environment is active, nothing is kept.
 */
#include "host/core/files/WriteOutcomes.h"

#include "host/core/files/HostEnvironment.h"

namespace host {

static void noteOutcome(WriteOutcome outcome)
{
    if (HostEnvironment* environment = HostEnvironment::FindActive()) {
        environment->GetWriteOutcomes().Note(std::move(outcome));
    }
}

void NoteFileWritten(const std::string& path, bool folderSynced, const std::string& reason)
{
    // The kind follows folderSynced, and the reason is carried either way; it is empty for a clean
    // write.
    noteOutcome(
        {path,
         folderSynced ? WriteOutcomeKind::kWritten : WriteOutcomeKind::kWrittenFolderNotSynced,
         reason});
}

void NoteFileNotWritten(const std::string& path, const std::string& reason)
{
    noteOutcome({path, WriteOutcomeKind::kNotWritten, reason});
}

}  // namespace host
