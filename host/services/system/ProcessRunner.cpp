/*
 * Runs programs for the host, never through a shell. FindProgram turns a name into an absolute
 * executable path. SpawnProcess spawns that path with pipes on output and error, reads both with
 * drain and then reaps the child with waitFor. StartDetachedProcess forks an intermediate process
 * that spawns the program and exits, so only the intermediate is waited for. ProcessRunner, the
 * session's IProcessRunner, records every Run and Start, and RunProcess uses it when a session
 * offers one.
 */
#include "host/services/system/IProcessRunner.h"

#include "host/core/files/HostEnvironment.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/ISession.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The process's environment, handed unchanged to every spawned program.
extern char** environ;

namespace host {

namespace {

// Both ends of a pipe, closed when it goes.
struct Pipe {
    int mRead = -1;
    int mWrite = -1;
    ~Pipe()
    {
        CloseRead();
        CloseWrite();
    }
    bool Open()
    {
        int ends[2];
        // O_CLOEXEC keeps both ends out of the spawned program; the child gets the write end only
        // through the dup2 file action, and the copy dup2 makes does not carry the flag.
        if (pipe2(ends, O_CLOEXEC) != 0) {
            return false;
        }
        mRead = ends[0];
        mWrite = ends[1];
        return true;
    }
    void CloseRead()
    {
        if (mRead >= 0) {
            close(mRead);
            mRead = -1;
        }
    }
    void CloseWrite()
    {
        if (mWrite >= 0) {
            close(mWrite);
            mWrite = -1;
        }
    }
};

// Reads both pipes until both are at their end (so that a child filling one pipe cannot block
// while the other is read).
void drain(Pipe& output, Pipe& error, ProcessResult& result)
{
    pollfd fds[2] = {{output.mRead, POLLIN, 0}, {error.mRead, POLLIN, 0}};
    std::string* targets[2] = {&result.mOutput, &result.mError};
    // Counts the pipes not yet at their end; a finished pipe's fd becomes -1, which poll then
    // ignores.
    int open = 2;
    while (open > 0) {
        // Waits without a timeout; any poll error other than EINTR stops reading and keeps what
        // was gathered.
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t count = read(fds[i].fd, buffer, sizeof buffer);
            if (count > 0) {
                targets[i]->append(buffer, static_cast<std::size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

// Maps the wait status onto ProcessResult's codes: signal 15 gives 143, exit 3 gives 3, and a
// failing waitpid or any other status gives 127.
int32 waitFor(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return 127;
        }
    }
    if (WIFSIGNALED(status)) {
        return 128 + WTERMSIG(status);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 127;
}

}  // namespace

std::string FindProgram(const std::string& program)
{
    const auto runnable = [](const std::string& path) {
        struct stat status {};
        return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
               ::access(path.c_str(), X_OK) == 0;
    };
    if (program.empty()) {
        return std::string();
    }
    // A name with a slash is not searched: "bin/tool" run in /home/u becomes "/home/u/bin/tool".
    if (program.find('/') != std::string::npos) {
        std::string path = program;
        if (path.front() != '/') {
            char folder[PATH_MAX];
            if (::getcwd(folder, sizeof folder) == nullptr) {
                return std::string();
            }
            path = std::string(folder) + "/" + path;
        }
        return runnable(path) ? path : std::string();
    }
    // Only absolute folders of PATH are searched: an empty or relative entry would make the
    // program depend on the current folder.
    const char* searchPath = std::getenv("PATH");
    const std::string folders = searchPath != nullptr ? searchPath : "/usr/bin:/bin";
    std::size_t start = 0;
    // <= lets a trailing colon yield its empty last entry, which the absolute-folder check then
    // skips; "/a::b" checks only "/a".
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string folder = folders.substr(start, end - start);
        if (!folder.empty() && folder.front() == '/' && runnable(folder + "/" + program)) {
            return folder + "/" + program;
        }
        start = end + 1;
    }
    return std::string();
}

ProcessResult SpawnProcess(const std::vector<std::string>& arguments)
{
    // mExitCode starts at 127, so the empty and not-found cases answer 127 without setting it.
    ProcessResult result;
    if (arguments.empty()) {
        result.mError = "no program to run";
        return result;
    }
    Pipe output;
    Pipe error;
    if (!output.Open() || !error.Open()) {
        result.mExitCode = 126;
        result.mError = "cannot make pipes for the program's output";
        return result;
    }
    const std::string program = FindProgram(arguments[0]);
    if (program.empty()) {
        result.mError = arguments[0] + ": no such program";
        return result;
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard input is /dev/null, so a program reading it sees the end of file at
    // once.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output.mWrite, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, error.mWrite, STDERR_FILENO);
    pid_t child = 0;
    // The program's own path: posix_spawn never hands a file it cannot execute to a shell.
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write ends must close before draining: while one stays open, read never sees
    // the end of file and drain blocks.
    output.CloseWrite();
    error.CloseWrite();
    if (spawned != 0) {
        // posix_spawn returns the error number itself and does not set errno.
        result.mExitCode = spawned == ENOENT ? 127 : 126;
        result.mError =
            arguments[0] + ": cannot run the program (errno " + std::to_string(spawned) + ")";
        return result;
    }
    // Draining comes before waiting, so a child blocked on a full pipe can still finish.
    drain(output, error, result);
    result.mExitCode = waitFor(child);
    return result;
}

bool StartDetachedProcess(const std::vector<std::string>& arguments)
{
    if (arguments.empty()) {
        return false;
    }
    const std::string program = FindProgram(arguments[0]);
    if (program.empty()) {
        return false;
    }
    // Everything the intermediate process needs is made before the fork, so that it makes no
    // call but setsid and posix_spawn.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&actions, descriptor, "/dev/null", O_RDWR, 0);
    }
    const pid_t intermediate = fork();
    if (intermediate < 0) {
        posix_spawn_file_actions_destroy(&actions);
        return false;
    }
    if (intermediate == 0) {
        // The intermediate, and so the program it spawns, gets a new session without a controlling
        // terminal.
        setsid();
        // posix_spawn of the program's own path, not posix_spawnp: a file without "#!" that
        // cannot be executed fails (ENOEXEC) instead of being handed to /bin/sh, and the
        // failure is this process's status. The program becomes the child of init (or the
        // nearest subreaper), which reaps it.
        pid_t child = 0;
        const int spawned =
            posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
        _exit(spawned == 0 ? 0 : 1);
    }
    posix_spawn_file_actions_destroy(&actions);
    // Status 0 means the spawn succeeded; exit 1, a signal or a failed wait all read as not
    // started.
    return waitFor(intermediate) == 0;
}

// The host's IProcessRunner (kProcessRunnerImpl on kSessionBoss).
class ProcessRunner final : public CPMUnknown<IProcessRunner> {
public:
    explicit ProcessRunner(IPMUnknown* boss) : CPMUnknown<IProcessRunner>(boss) {}

    ProcessResult Run(const std::vector<std::string>& arguments) override
    {
        ProcessResult result = SpawnProcess(arguments);
        // Every run is recorded, including those that found no program or could not be spawned.
        mRuns.push_back({arguments, result});
        return result;
    }
    const std::vector<ProcessRun>& GetRuns() const override { return mRuns; }

    bool Start(const std::vector<std::string>& arguments) override
    {
        // The setting is read on each call, so a change to the active settings applies to the next
        // start.
        const bool allowed = HostEnvironment::GetActiveSettings().mStartPrograms;
        // When starting is not allowed, && skips the start, and the request is still recorded with
        // mStarted false.
        const bool started = allowed && StartDetachedProcess(arguments);
        mStarts.push_back({arguments, started});
        return started;
    }
    const std::vector<ProcessStart>& GetStarts() const override { return mStarts; }

private:
    std::vector<ProcessRun> mRuns;
    std::vector<ProcessStart> mStarts;
};

HOST_REGISTER_IMPLEMENTATION(ProcessRunner, kProcessRunnerImpl);

ProcessResult RunProcess(const std::vector<std::string>& arguments)
{
    InterfacePtr<IProcessRunner> runner(GetExecutionContextSession(), IID_IPROCESSRUNNER);
    // Without a session runner the program runs directly and the run is not recorded.
    return runner ? runner->Run(arguments) : SpawnProcess(arguments);
}

}  // namespace host
