#pragma once

#include <signal.h>

namespace host {

// The signals that interrupt a run (Ctrl-C, SIGTERM, SIGHUP, SIGQUIT): those whose handler
// removes the temporary files of the writes in progress (SavingInProgress::AbandonAll).
constexpr int kInterruptionSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Whether `signal` is ignored in this process now: as its caller left it (`nohup` ignores
// SIGHUP; a shell ignores SIGINT and SIGQUIT for a job it starts in the background). Such a
// signal is no interruption of this process: whoever handles the interruptions keeps it ignored.
bool IsSignalIgnored(int signal);

// While it lives, the interruption signals wait on the calling thread: one that comes is taken
// when the object goes, so that a step and its bookkeeping (a temporary file made and noted as
// in progress, renamed and noted as saved) are seen by a signal handler together or not at all.
class InterruptionsHeld {
public:
    InterruptionsHeld();
    ~InterruptionsHeld();
    InterruptionsHeld(const InterruptionsHeld&) = delete;
    InterruptionsHeld& operator=(const InterruptionsHeld&) = delete;

private:
    sigset_t mBefore;
};

}  // namespace host
