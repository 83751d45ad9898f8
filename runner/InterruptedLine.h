#pragma once

#include <signal.h>

#include <cstddef>
#include <string>

namespace vlhost {

// While it lives, an interruption (SIGINT, SIGTERM, SIGHUP or SIGQUIT) of this process first
// removes the temporary files of the writes in progress, naming each file not saved
// (host::SavingInProgress), then writes "vlhost: interrupted at line N" (the line set last) or
// "vlhost: interrupted while the host started" or "... stopped" to standard error, then ends the process by the
// same signal, as it would have ended without this. They nest (the run's around the script's),
// the inner one's actions restored when it ends; a signal handler can reach nothing but a value
// of the process, so the line is kept in one for all of them.
class InterruptedLine {
public:
    InterruptedLine();
    ~InterruptedLine();
    InterruptedLine(const InterruptedLine&) = delete;
    InterruptedLine& operator=(const InterruptedLine&) = delete;

    // The script line running now (from 1).
    void At(std::size_t number);
    // The host starts (it reads its settings) | the script has ended and the host stops (it
    // saves its settings).
    void AtStart();
    void AtStop();

    // Keeps the line in `cell` instead of this process's own value: memory shared with a parent
    // process that tells where the run was when this one is gone (GuardedRun). Call it before
    // the run begins.
    static void KeepLineAt(volatile sig_atomic_t* cell);
    // Where the run is (or was): "at line N", "while the host started", "while the host
    // stopped", or empty before anything ran.
    static std::string DescribeWhere();
};

}  // namespace vlhost
