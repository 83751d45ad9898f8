#pragma once

#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <string>

namespace vlhost {

// The progress of a long script run, for a person watching a terminal: once the run has taken
// longer than a second, "vlhost: line N of M" on one line of `out`, rewritten in place at most
// ten times a second, and wiped when the run ends. A null stream shows nothing.
class ScriptProgress {
public:
    ScriptProgress(std::ostream* out, std::size_t lineCount);
    ~ScriptProgress();
    ScriptProgress(const ScriptProgress&) = delete;
    ScriptProgress& operator=(const ScriptProgress&) = delete;

    // The run is at the line `number` (from 1).
    void At(std::size_t number);
    // The seconds since the run started.
    double GetSeconds() const;

private:
    using Clock = std::chrono::steady_clock;

    std::ostream* mOut;
    std::size_t mLineCount;
    Clock::time_point mStarted = Clock::now();
    Clock::time_point mShown;
    std::size_t mShownLength = 0;
};

}  // namespace vlhost
