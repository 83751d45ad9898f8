#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace vlhost {

// A plain diagnostic (`vlhost run SCRIPT --line-cpu FILE`): the CPU time the host's process
// spent on each script line, written as the line ends, one line each: "NUMBER\tVERB\tMICROSECONDS"
// (the line's number in the script from 1, its verb, whole microseconds of the process's CPU
// time, every thread of it, between the line's start and its end). CPU time, unlike the clock
// on the wall, is moved little by other programs on a busy machine, so that runs of a script at
// two sizes compare. Each line is flushed as it is written, so that a run that stops keeps what
// it measured. A null stream writes nothing.
class LineCpuTimes {
public:
    explicit LineCpuTimes(std::ostream* out = nullptr) : mOut(out) {}

    // A line starts.
    void Start();
    // The line started last ended: its number and verb with the CPU time since Start.
    void Finish(std::size_t number, const std::string& verb);

    // The CPU time of this process so far, in microseconds.
    static double ProcessMicroseconds();

private:
    std::ostream* mOut;
    double mStartedAt = 0;
};

}  // namespace vlhost
