#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// The temporary files of whole-file writes (WholeFile.h): each write has one of its own beside
// its target, named after the target, the writer's process and a random part, so that writers
// never share one and a left-over tells whose it was.
namespace host {

// A temporary name for one write of `path`: "<path>.<process id>.<random>.saving", in the
// target's folder so that the final rename never crosses file systems. Each call answers a new
// name, so that two writers of one path (two processes, or two writes in one) never share a
// temporary file; the process id tells whether its writer is still there.
std::string MakeSavingPathFor(const std::string& path);

// The process id of the writer whose temporary file of a write of `path` is `candidate` (a
// name MakeSavingPathFor made for `path`); 0 for any other name.
pid_t FindSavingWriter(const std::string& path, const std::string& candidate);

// The temporary files of writes of `path` that are in its folder now, whoever writes them.
std::vector<std::string> ListSavingFilesOf(const std::string& path);

// True when the writer of that process id is gone: no process has the id any more (one of
// another user still counts as there) and it is not this process, whose writes may be under way.
bool IsSavingWriterGone(pid_t writer);

}  // namespace host
