#pragma once

#include <cstddef>

namespace vlhost {

// While it lives, an interruption (SIGINT, SIGTERM, SIGHUP or SIGQUIT) of this process first
// writes "vlhost: interrupted at line N" (the line set last) to standard error, then ends the
// process by the same signal, as it would have ended without this. Only one lives at a time:
// a signal handler can reach nothing but a value of the process, so the line is kept in one.
class InterruptedLine {
public:
    InterruptedLine();
    ~InterruptedLine();
    InterruptedLine(const InterruptedLine&) = delete;
    InterruptedLine& operator=(const InterruptedLine&) = delete;

    // The script line running now (from 1).
    void At(std::size_t number);
};

}  // namespace vlhost
