#include "runner/GuardedRun.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace vlhost {

namespace {

constexpr int kForwardedSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

volatile sig_atomic_t gChild = 0;

extern "C" void forwardToChild(int signal)
{
    if (gChild > 0) {
        (void)kill(static_cast<pid_t>(gChild), signal);
    }
}

void removeFolder(const std::string& folder)
{
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace

int RunGuarded(const std::string& scratchFolder, const std::function<int()>& work)
{
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    // The signals wait until this process knows its child and passes them on.
    sigset_t forwarded;
    sigset_t before;
    sigemptyset(&forwarded);
    for (int signal : kForwardedSignals) {
        sigaddset(&forwarded, signal);
    }
    sigprocmask(SIG_BLOCK, &forwarded, &before);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child <= 0) {
        sigprocmask(SIG_SETMASK, &before, nullptr);
    }
    if (child < 0) {
        const int status = work();
        removeFolder(scratchFolder);
        return status;
    }
    if (child == 0) {
        // The child dies with this process: killed outright (SIGKILL, which cannot be passed
        // on), this process takes the child with it, so that nothing more is written. A parent
        // gone before the request took hold is seen right after it.
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) {
            std::_Exit(1);
        }
        const int status = work();
        std::cout.flush();
        std::cerr.flush();
        std::exit(status);
    }
    gChild = child;
    struct sigaction forward {};
    forward.sa_handler = forwardToChild;
    sigemptyset(&forward.sa_mask);
    for (int signal : kForwardedSignals) {
        sigaction(signal, &forward, nullptr);
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
    int status = 0;
    pid_t waited = 0;
    do {
        waited = waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
    removeFolder(scratchFolder);
    if (waited < 0) {
        return 1;
    }
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        struct sigaction plain {};
        plain.sa_handler = SIG_DFL;
        sigemptyset(&plain.sa_mask);
        sigaction(signal, &plain, nullptr);
        (void)raise(signal);
        return 128 + signal;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace vlhost
