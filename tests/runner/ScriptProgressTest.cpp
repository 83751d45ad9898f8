// The progress line of a long run on a terminal: wiped before any other output, so that what
// the run prints never lands behind it on the same line. The progress reads a clock the test
// sets, so that no test waits on the real one.

#include "runner/ScriptProgress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

namespace {

using Clock = vlhost::ScriptProgress::Clock;
using std::chrono::milliseconds;

// A clock that stands still until the test moves it on.
class SetClock {
public:
    vlhost::ScriptProgress::ReadClock Reader()
    {
        return [this] { return mNow; };
    }
    void Advance(milliseconds by) { mNow += by; }

private:
    Clock::time_point mNow{};
};

TEST(ScriptProgress, IsWipedBeforeOtherOutputAndShownAgainBelowIt)
{
    // One stream stands for the terminal that standard output and error share.
    std::ostringstream terminal;
    SetClock clock;
    {
        vlhost::ScriptProgress progress(&terminal, 7, clock.Reader());
        progress.ClearBefore(terminal);
        clock.Advance(milliseconds(1100));
        progress.At(3);
        terminal << "snapshot of spread 1: 306 x 396 pixels\n";
        progress.At(4);
        terminal << 'x';
    }
    const std::string wipe = "\r" + std::string(19, ' ') + "\r";
    EXPECT_EQ(terminal.str(), "\rvlhost: line 3 of 7" + wipe +
                                  "snapshot of spread 1: 306 x 396 pixels\n"
                                  "\rvlhost: line 4 of 7" +
                                  wipe + "x");
}

TEST(ScriptProgress, ShowsNothingInTheFirstSecondNorWithoutAStream)
{
    std::ostringstream terminal;
    SetClock clock;
    {
        vlhost::ScriptProgress progress(&terminal, 7, clock.Reader());
        progress.ClearBefore(terminal);
        progress.At(1);
        clock.Advance(milliseconds(999));
        progress.At(2);
        terminal << "done\n";
    }
    EXPECT_EQ(terminal.str(), "done\n");
    vlhost::ScriptProgress silent(nullptr, 7, clock.Reader());
    silent.ClearBefore(terminal);
    clock.Advance(milliseconds(2000));
    silent.At(2);
    terminal << "more\n";
    EXPECT_EQ(terminal.str(), "done\nmore\n");
}

// Shown at most ten times a second: a line reached within 100 ms of the last one shown waits,
// and the line shown next is rewritten over the one before.
TEST(ScriptProgress, IsRewrittenInPlaceAtMostTenTimesASecond)
{
    std::ostringstream terminal;
    SetClock clock;
    vlhost::ScriptProgress progress(&terminal, 12, clock.Reader());
    clock.Advance(milliseconds(1000));
    progress.At(9);
    clock.Advance(milliseconds(99));
    progress.At(10);
    clock.Advance(milliseconds(1));
    progress.At(11);
    EXPECT_EQ(terminal.str(), "\rvlhost: line 9 of 12\rvlhost: line 11 of 12");
}

}  // namespace
