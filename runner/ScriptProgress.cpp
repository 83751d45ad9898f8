/*
 * Shows an in-place progress line on a terminal stream and keeps other output off that line. A
 * ClearingBuffer installs itself as a stream's buffer and wipes the line before each write, which
 * it passes on to the stream's original buffer. At throttles against the injected clock, flushes
 * every intercepted stream, then rewrites the line. The destructor restores the streams' buffers
 * before the final wipe. mTarget is out's original buffer, so the progress text skips any
 * ClearingBuffer placed on out itself.
 */
#include "runner/ScriptProgress.h"

#include <ostream>
#include <streambuf>
#include <utility>

namespace vlhost {

namespace {

// No line is shown during the first second of a run.
constexpr std::chrono::seconds kQuietFor(1);
// A shown line is rewritten at most once per 100 ms.
constexpr std::chrono::milliseconds kShownEvery(100);

}  // namespace

// Passes what a stream writes on to the stream's own buffer, the progress line wiped first.
class ScriptProgress::ClearingBuffer final : public std::streambuf {
public:
    ClearingBuffer(std::ostream& stream, ScriptProgress& progress)
        : mStream(stream), mNext(stream.rdbuf()), mProgress(progress)
    {
        // mNext was saved first, so the destructor can restore it.
        mStream.rdbuf(this);
    }
    ~ClearingBuffer() override { mStream.rdbuf(mNext); }
    ClearingBuffer(const ClearingBuffer&) = delete;
    ClearingBuffer& operator=(const ClearingBuffer&) = delete;

    // What the stream wrote so far, out of its buffer (before the progress line is shown).
    void Flush() { mNext->pubsync(); }

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            // An EOF argument writes nothing and reports success.
            return traits_type::not_eof(c);
        }
        // Clear writes through mTarget, not through this buffer, so it cannot call back into
        // overflow, even when this stream is out.
        mProgress.Clear();
        return mNext->sputc(traits_type::to_char_type(c));
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        mProgress.Clear();
        return mNext->sputn(text, count);
    }
    int sync() override { return mNext->pubsync(); }

private:
    std::ostream& mStream;
    std::streambuf* mNext;
    ScriptProgress& mProgress;
};

ScriptProgress::ScriptProgress(std::ostream* out, std::size_t lineCount, ReadClock now)
    : mOut(out),
      mTarget(out ? out->rdbuf() : nullptr),
      mLineCount(lineCount),
      mNow(std::move(now)),
      mStarted(mNow())
{}

ScriptProgress::~ScriptProgress()
{
    // The buffers are popped newest first, so a stream given twice regains each buffer in turn and
    // ends with its original one.
    while (!mClearing.empty()) {
        mClearing.pop_back();
    }
    Clear();
}

void ScriptProgress::ClearBefore(std::ostream& stream)
{
    if (mOut) {
        mClearing.push_back(std::make_unique<ClearingBuffer>(stream, *this));
    }
}

void ScriptProgress::Clear()
{
    if (mShownLength > 0) {
        const std::size_t length = mShownLength;
        mShownLength = 0;
        // For a shown length of 24, this writes "\r", 24 spaces and "\r", leaving the cursor at
        // column 0.
        Write('\r' + std::string(length, ' ') + '\r');
    }
}

void ScriptProgress::Write(const std::string& text)
{
    mTarget->sputn(text.data(), static_cast<std::streamsize>(text.size()));
    // Syncing makes the line appear at once rather than sitting in the buffer.
    mTarget->pubsync();
}

void ScriptProgress::At(std::size_t number)
{
    if (!mOut) {
        return;
    }
    const Clock::time_point now = mNow();
    // With a start at 0 s, a call at 0.5 s returns; one at 1.2 s shows the line; one at 1.25 s is
    // skipped.
    if (now - mStarted < kQuietFor || (mShownLength > 0 && now - mShown < kShownEvery)) {
        return;
    }
    // What the run wrote comes first, then the progress line below it.
    for (const std::unique_ptr<ClearingBuffer>& clearing : mClearing) {
        clearing->Flush();
    }
    const std::string text =
        "vlhost: line " + std::to_string(number) + " of " + std::to_string(mLineCount);
    // If 24 characters are shown and the new text has 23, one trailing space covers the leftover
    // character, and mShownLength stays 24.
    const std::size_t wipe = mShownLength > text.size() ? mShownLength - text.size() : 0;
    Write('\r' + text + std::string(wipe, ' '));
    mShownLength = text.size() + wipe;
    mShown = now;
}

double ScriptProgress::GetSeconds() const
{
    // A duration<double> gives fractional seconds, so 1500 ms reads as 1.5.
    return std::chrono::duration<double>(mNow() - mStarted).count();
}

}  // namespace vlhost
