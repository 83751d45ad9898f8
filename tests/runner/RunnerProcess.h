#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace runnertest {

// One runner process: HOME set to `home`, standard output and error together in `output`.
class Runner {
public:
    Runner(const std::string& home, const std::string& output, std::vector<std::string> words)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        words.insert(words.begin(), VLHOST_RUNNER_PATH);
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        std::vector<std::string> environment{"HOME=" + home};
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
        if (posix_spawn(&mPid, VLHOST_RUNNER_PATH, &actions, nullptr, argv.data(), envp.data()) !=
            0) {
            mPid = -1;
        }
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
    // The same, with the resources the run used (its peak resident memory among them).
    int Wait(struct rusage& usage)
    {
        int status = 0;
        if (mPid <= 0 || wait4(mPid, &status, 0, &usage) != mPid) {
            return -1;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    pid_t GetPid() const { return mPid; }

private:
    pid_t mPid = -1;
};

}  // namespace runnertest
