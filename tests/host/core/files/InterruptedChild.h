#pragma once

#include "host/core/files/SavingInProgress.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

// For tests of saves interrupted by a signal: the work runs in a child process whose SIGTERM
// handler does what the runner's does (SavingInProgress::AbandonAll, then the signal's own
// ending), its words written to a file the test reads back.
namespace hosttest {

inline int gInterruptedChildReport = -1;

extern "C" inline void abandonSavesAndEndBySignal(int signal)
{
    host::SavingInProgress::AbandonAll(gInterruptedChildReport);
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(signal, &plain, nullptr);
    (void)raise(signal);
}

// How the child ended and what its handler said.
struct InterruptedEnding {
    bool mKilledBySignal = false;  // by SIGTERM
    std::string mSaid;
};

// Runs `work` in a child process with the handler set for SIGTERM; what the handler writes
// goes to `reportPath`. A child that `work` does not end exits with status 0.
inline InterruptedEnding RunInterruptedChild(const std::string& reportPath,
                                             const std::function<void()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        gInterruptedChildReport = ::open(reportPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        struct sigaction handler {};
        handler.sa_handler = abandonSavesAndEndBySignal;
        sigemptyset(&handler.sa_mask);
        sigaction(SIGTERM, &handler, nullptr);
        work();
        _exit(0);
    }
    int status = 0;
    InterruptedEnding ending;
    if (child > 0 && waitpid(child, &status, 0) == child) {
        ending.mKilledBySignal = WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM;
    }
    std::ifstream said(reportPath, std::ios::binary);
    ending.mSaid.assign(std::istreambuf_iterator<char>(said), std::istreambuf_iterator<char>());
    return ending;
}

}  // namespace hosttest
