#pragma once

#include "host/testkit/ReadCost.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace runnertest {

// The signals a runner handles: a process spawned with them as its defaults
// (POSIX_SPAWN_SETSIGDEF) starts with each at its default whatever this process does with them
// (a test run by `nohup` or in a shell's background ignores SIGINT and SIGHUP, which a child
// would inherit).
inline sigset_t RunnerHandledSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal : {SIGXFSZ, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
        sigaddset(&signals, signal);
    }
    return signals;
}

// One runner process: HOME set to `home`, standard output and error together in `output`. The
// signals a runner handles start at their defaults whatever this process does with them, so
// that a test meets what a shell gives; `fileSizeLimit` is the largest file the runner may write
// (RLIMIT_FSIZE, as "ulimit -f" sets it), none when not given. `ignoredSignals` start ignored
// instead, as `nohup` or a shell's background job leaves them; the runner then runs in a
// process group of its own, as a shell's job does, so that a signal sent to the group (a
// terminal's) reaches the runner and its children but not this process.
class Runner {
public:
    // Standard output and error both go to `output`, unless `errorOutput` names a file of its
    // own for standard error. `variables` ("NAME=VALUE") join the runner's environment.
    Runner(const std::string& home, const std::string& output, std::vector<std::string> words,
           std::optional<rlim_t> fileSizeLimit = std::nullopt,
           const std::string& errorOutput = std::string(),
           const std::vector<std::string>& variables = {},
           const std::vector<int>& ignoredSignals = {})
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        if (errorOutput.empty()) {
            posix_spawn_file_actions_adddup2(&actions, 1, 2);
        } else {
            posix_spawn_file_actions_addopen(&actions, 2, errorOutput.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0644);
        }
        words.insert(words.begin(), VLHOST_RUNNER_PATH);
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        std::vector<std::string> environment{"HOME=" + home};
        environment.insert(environment.end(), variables.begin(), variables.end());
        for (const char* name : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
            if (const char* value = getenv(name)) {
                environment.push_back(std::string(name) + "=" + value);
            }
        }
        std::vector<char*> envp;
        for (std::string& entry : environment) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults = RunnerHandledSignals();
        // An ignored disposition is inherited: set here for the moment of the spawn and put back.
        std::vector<struct sigaction> ignoredBefore(ignoredSignals.size());
        for (std::size_t i = 0; i < ignoredSignals.size(); ++i) {
            sigdelset(&defaults, ignoredSignals[i]);
            struct sigaction ignore {};
            ignore.sa_handler = SIG_IGN;
            sigemptyset(&ignore.sa_mask);
            sigaction(ignoredSignals[i], &ignore, &ignoredBefore[i]);
        }
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        short flags = POSIX_SPAWN_SETSIGDEF;
        if (!ignoredSignals.empty()) {
            flags |= POSIX_SPAWN_SETPGROUP;
            posix_spawnattr_setpgroup(&attributes, 0);
        }
        posix_spawnattr_setflags(&attributes, flags);
        // The limit is inherited: set for the moment of the spawn, in which this process writes
        // nothing, and put back.
        struct rlimit before {};
        getrlimit(RLIMIT_FSIZE, &before);
        if (fileSizeLimit) {
            struct rlimit limited = before;
            limited.rlim_cur = *fileSizeLimit;
            setrlimit(RLIMIT_FSIZE, &limited);
        }
        if (posix_spawn(&mPid, VLHOST_RUNNER_PATH, &actions, &attributes, argv.data(),
                        envp.data()) != 0) {
            mPid = -1;
        }
        if (fileSizeLimit) {
            setrlimit(RLIMIT_FSIZE, &before);
        }
        for (std::size_t i = 0; i < ignoredSignals.size(); ++i) {
            sigaction(ignoredSignals[i], &ignoredBefore[i], nullptr);
        }
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }

    // The exit status, 128 + the signal that ended it, or -1.
    int Wait()
    {
        int status = 0;
        if (mPid <= 0 || waitpid(mPid, &status, 0) != mPid) {
            return -1;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // The same, with the resources the run used (its peak resident memory among them) and the
    // bytes it read (host::BytesReadByProcess), counted once it has ended, before it is reaped.
    int Wait(struct rusage& usage, std::uint64_t& bytesRead)
    {
        siginfo_t ended{};
        if (mPid <= 0 || waitid(P_PID, static_cast<id_t>(mPid), &ended, WEXITED | WNOWAIT) != 0) {
            return -1;
        }
        bytesRead = host::BytesReadBetween(0, host::BytesReadByProcess(mPid));
        int status = 0;
        if (wait4(mPid, &status, 0, &usage) != mPid) {
            return -1;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    pid_t GetPid() const { return mPid; }

private:
    pid_t mPid = -1;
};

}  // namespace runnertest
