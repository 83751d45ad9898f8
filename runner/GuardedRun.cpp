#include "runner/GuardedRun.h"

#include "host/core/files/InterruptionsHeld.h"
#include "host/core/files/SavingInProgress.h"
#include "runner/InterruptedLine.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <new>
#include <system_error>

namespace vlhost {

namespace {

constexpr auto& kForwardedSignals = host::kInterruptionSignals;

volatile sig_atomic_t gChild = 0;

// The signal the child gets when this process is gone (killed outright, crashed): one no
// caller can have ignored and nothing else sends.
constexpr int kRunnerGoneSignal = SIGUSR2;

// In the child: the runner is gone. Removes the temporary files of the writes in progress and
// names their files, says so, and ends at once: nothing more is written. Async-signal-safe.
extern "C" void endWithTheRunner(int)
{
    host::SavingInProgress::AbandonAll(STDERR_FILENO, "the runner ended while it was written");
    static const char kGone[] = "vlhost: the runner ended; the run stopped with it\n";
    (void)!write(STDERR_FILENO, kGone, sizeof kGone - 1);
    _exit(1);
}

// In this process, once the child runs: a crash of the runner itself says so on standard error
// before it ends by its signal (the child then ends with it, naming what it was writing).
extern "C" void reportRunnerCrash(int signal)
{
    static const char kBefore[] = "vlhost: the runner crashed (";
    static const char kAfter[] = "); the run stops\n";
    const char* name = signal == SIGSEGV   ? "Segmentation fault"
                       : signal == SIGBUS  ? "Bus error"
                       : signal == SIGABRT ? "Aborted"
                       : signal == SIGFPE  ? "Floating point exception"
                                           : "Illegal instruction";
    (void)!write(STDERR_FILENO, kBefore, sizeof kBefore - 1);
    (void)!write(STDERR_FILENO, name, std::strlen(name));
    (void)!write(STDERR_FILENO, kAfter, sizeof kAfter - 1);
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(signal, &plain, nullptr);
    (void)raise(signal);
}

extern "C" void forwardToChild(int signal)
{
    if (gChild > 0) {
        (void)kill(static_cast<pid_t>(gChild), signal);
    }
}

// Whether a child that ended by `signal` ended as this process passes it on (an interruption,
// which the child reports itself) or as a reader of its output wants it (SIGPIPE, silent).
bool isSignalOfTheRun(int signal)
{
    for (int interruption : kForwardedSignals) {
        if (signal == interruption) {
            return true;
        }
    }
    return signal == SIGPIPE;
}

// What the child and this process both see: the line the run is at and the saves in progress,
// so that this process can tell what a child killed outright was doing; kept for the life of
// the process. Null when no shared memory can be had: the child then keeps them to itself.
struct SharedRunState {
    volatile sig_atomic_t mLine;
};

SharedRunState* shareRunState()
{
    const std::size_t bytes = sizeof(SharedRunState) + host::SavingInProgress::GetTableBytes();
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        return nullptr;
    }
    auto* state = new (memory) SharedRunState{0};
    InterruptedLine::KeepLineAt(&state->mLine);
    host::SavingInProgress::KeepTableAt(static_cast<char*>(memory) + sizeof(SharedRunState));
    return state;
}

// The child ended by a signal that is no interruption this process passes on (killed outright,
// a CPU time limit, a crash): says so, with where the run was, and
// names the files it was writing, whose temporary files it removes.
void reportUnsentSignal(int signal, bool shared)
{
    const std::string where = InterruptedLine::DescribeWhere();
    std::cerr << "vlhost: the run's process ended by a signal the runner did not send ("
              << strsignal(signal) << ")" << (where.empty() ? "" : " " + where) << "\n";
    std::cerr.flush();
    if (shared) {
        host::SavingInProgress::AbandonAll(STDERR_FILENO,
                                           "the run's process ended while it was written");
    }
}

void removeFolder(const std::string& folder)
{
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// `work`'s status; an allocation that fails out of every line's and step's reach ends it with
// a line that says so and status 1, never an abort.
int runWork(const std::function<int()>& work)
{
    try {
        return work();
    } catch (const std::bad_alloc&) {
        std::cerr << "vlhost: out of memory\n";
        return 1;
    }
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
    const bool shared = shareRunState() != nullptr;
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child <= 0) {
        sigprocmask(SIG_SETMASK, &before, nullptr);
    }
    if (child < 0) {
        const int status = runWork(work);
        removeFolder(scratchFolder);
        return status;
    }
    if (child == 0) {
        // The child dies with this process: killed outright (SIGKILL, which cannot be passed
        // on) or crashed, this process takes the child with it, so that nothing more is
        // written, and the child names the files it was writing (their temporary files
        // removed). A parent gone before the request took hold is seen right after it.
        struct sigaction gone {};
        gone.sa_handler = endWithTheRunner;
        sigfillset(&gone.sa_mask);
        sigaction(kRunnerGoneSignal, &gone, nullptr);
        // Taken even when the caller started the runner with it blocked.
        sigset_t goneSignal;
        sigemptyset(&goneSignal);
        sigaddset(&goneSignal, kRunnerGoneSignal);
        sigprocmask(SIG_UNBLOCK, &goneSignal, nullptr);
        if (prctl(PR_SET_PDEATHSIG, kRunnerGoneSignal) != 0 || getppid() != parent) {
            std::_Exit(1);
        }
        const int status = runWork(work);
        std::cout.flush();
        std::cerr.flush();
        std::exit(status);
    }
    gChild = child;
    struct sigaction crash {};
    crash.sa_handler = reportRunnerCrash;
    sigemptyset(&crash.sa_mask);
    crash.sa_flags = SA_RESETHAND;
    for (int signal : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL}) {
        sigaction(signal, &crash, nullptr);
    }
    struct sigaction forward {};
    forward.sa_handler = forwardToChild;
    sigemptyset(&forward.sa_mask);
    for (int signal : kForwardedSignals) {
        // One the caller ignored is ignored by the child as well (inherited): nothing to pass on.
        if (!host::IsSignalIgnored(signal)) {
            sigaction(signal, &forward, nullptr);
        }
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
    int status = 0;
    pid_t waited = 0;
    do {
        waited = waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (waited >= 0 && WIFSIGNALED(status) && !isSignalOfTheRun(WTERMSIG(status))) {
        reportUnsentSignal(WTERMSIG(status), shared);
        removeFolder(scratchFolder);
        return 1;
    }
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
