#include "runner/ScriptProgress.h"

#include <ostream>

namespace vlhost {

namespace {

constexpr std::chrono::seconds kQuietFor(1);
constexpr std::chrono::milliseconds kShownEvery(100);

}  // namespace

ScriptProgress::ScriptProgress(std::ostream* out, std::size_t lineCount)
    : mOut(out), mLineCount(lineCount)
{}

ScriptProgress::~ScriptProgress()
{
    if (mOut && mShownLength > 0) {
        *mOut << '\r' << std::string(mShownLength, ' ') << '\r' << std::flush;
    }
}

void ScriptProgress::At(std::size_t number)
{
    if (!mOut) {
        return;
    }
    const Clock::time_point now = Clock::now();
    if (now - mStarted < kQuietFor || (mShownLength > 0 && now - mShown < kShownEvery)) {
        return;
    }
    const std::string text =
        "vlhost: line " + std::to_string(number) + " of " + std::to_string(mLineCount);
    *mOut << '\r' << text;
    if (text.size() < mShownLength) {
        *mOut << std::string(mShownLength - text.size(), ' ');
    }
    *mOut << std::flush;
    mShownLength = text.size() > mShownLength ? text.size() : mShownLength;
    mShown = now;
}

double ScriptProgress::GetSeconds() const
{
    return std::chrono::duration<double>(Clock::now() - mStarted).count();
}

}  // namespace vlhost
