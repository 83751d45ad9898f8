#pragma once

#include <functional>
#include <string>

namespace vlhost {

// Runs `work` in a child process and removes `scratchFolder` with everything in it once the
// child has ended, however it ended: its own exit, a crash, or an interruption (SIGINT,
// SIGTERM, SIGHUP or SIGQUIT sent to this process is passed on to the child, which ends by
// it). Answers the child's exit status; when an interruption (or SIGPIPE) ended the child, this
// process then ends by the same signal, as a shell expects of an interrupted program. When any
// other signal ended it (killed outright, a CPU time limit, a crash), this process says so on
// standard error with where the run was ("at line N"), names the files it was writing as not
// saved, removes their temporary files, and answers 1. An allocation that fails in `work` out
// of every other reach answers 1 with "vlhost: out of memory". The child dies with this
// process even when this one is killed outright (SIGKILL). When no child can be made, `work`
// runs in this process and the folder is removed after it returns.
//
// Call it before any other thread exists; `work` answers the exit status.
int RunGuarded(const std::string& scratchFolder, const std::function<int()>& work);

}  // namespace vlhost
