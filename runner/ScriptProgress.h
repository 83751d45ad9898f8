#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace vlhost {

// The progress of a long script run, for a person watching a terminal: once the run has taken
// longer than a second, "vlhost: line N of M" on one line of `out`, rewritten in place at most
// ten times a second, and wiped when the run ends. The streams given to ClearBefore wipe it
// before anything else is written to them, so that no output lands behind it on the same line.
// A null stream shows nothing. The time is read from the steady clock, or from the clock given
// (a test's).
class ScriptProgress {
public:
    using Clock = std::chrono::steady_clock;
    using ReadClock = std::function<Clock::time_point()>;

    ScriptProgress(std::ostream* out, std::size_t lineCount, ReadClock now = &Clock::now);
    ~ScriptProgress();
    ScriptProgress(const ScriptProgress&) = delete;
    ScriptProgress& operator=(const ScriptProgress&) = delete;

    // While this lives, what is written to `stream` first wipes the progress line, and the
    // stream's output is flushed before the progress line is shown again. `stream` must outlive
    // this; it gets its own buffer back when this ends.
    void ClearBefore(std::ostream& stream);
    // The run is at the line `number` (from 1).
    void At(std::size_t number);
    // The seconds since the run started.
    double GetSeconds() const;

private:
    class ClearingBuffer;

    // Wipes the progress line when it is shown.
    void Clear();
    void Write(const std::string& text);

    std::ostream* mOut;
    // Where the progress line is written: `out`'s own buffer, also when `out` is cleared before.
    std::streambuf* mTarget = nullptr;
    std::size_t mLineCount;
    ReadClock mNow;
    Clock::time_point mStarted;
    Clock::time_point mShown;
    std::size_t mShownLength = 0;
    std::vector<std::unique_ptr<ClearingBuffer>> mClearing;
};

}  // namespace vlhost
