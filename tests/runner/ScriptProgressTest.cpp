// The progress line of a long run on a terminal: wiped before any other output, so that what
// the run prints never lands behind it on the same line.

#include "runner/ScriptProgress.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>

namespace {

TEST(ScriptProgress, IsWipedBeforeOtherOutputAndShownAgainBelowIt)
{
    // One stream stands for the terminal that standard output and error share.
    std::ostringstream terminal;
    {
        vlhost::ScriptProgress progress(&terminal, 7);
        progress.ClearBefore(terminal);
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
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
    {
        vlhost::ScriptProgress progress(&terminal, 7);
        progress.ClearBefore(terminal);
        progress.At(1);
        terminal << "done\n";
    }
    EXPECT_EQ(terminal.str(), "done\n");
    vlhost::ScriptProgress silent(nullptr, 7);
    silent.ClearBefore(terminal);
    silent.At(2);
    terminal << "more\n";
    EXPECT_EQ(terminal.str(), "done\nmore\n");
}

}  // namespace
