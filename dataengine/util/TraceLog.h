#pragma once

#include <cstdint>
#include <ctime>
#include <fstream>
#include <string>

// Levels of TraceLog::write, lowest first.
constexpr std::int32_t kTraceLevelAll = 0;
constexpr std::int32_t kTraceLevelTrace = 1;
constexpr std::int32_t kTraceLevelDebug = 2;
constexpr std::int32_t kTraceLevelInfo = 3;
constexpr std::int32_t kTraceLevelWarn = 4;
constexpr std::int32_t kTraceLevelError = 5;

// Rotation modes: what happens to a log file that grew past the size limit.
constexpr std::int32_t kTraceRotateNone = 0;
constexpr std::int32_t kTraceRotateNumbered = 1;  // moved to "<file>.0"
constexpr std::int32_t kTraceRotateStamped = 2;   // moved to "<file>.<%Y%m%d%H%M%S>"

// The file logger. Each write appends one line "<local time as %c> [LEVEL] message" to the log
// file, opening and closing the file every time, so it can be moved away between writes. It
// starts without a file name, and then every write returns false at once and nothing is
// written. instance() is the one process-wide logger, made on first use; tests make their own.
// Other rotation modes than the three above leave the file where it is.
class TraceLog {
public:
    using Clock = std::time_t (*)();

    TraceLog();
    TraceLog(const TraceLog&) = delete;
    TraceLog& operator=(const TraceLog&) = delete;

    static TraceLog& instance();

    // Formats and appends one line. False when the line was dropped (no file name, or a level
    // below the threshold); true otherwise, also when the file could not be opened. Errors go to
    // the standard error stream as "Logging error. >" and the message.
    [[nodiscard]] bool write(std::int32_t level, const char* format, ...)
        __attribute__((format(printf, 3, 4)));

    // The size of the file in bytes, or -1 when it cannot be opened.
    static std::int64_t getFileSize(const char* path);

    // The name written for a level ("ALL" ... "ERROR"); a level outside the table gives "".
    static const char* getLevelName(std::int32_t level);

    void setFileName(const std::string& fileName) { mFileName = fileName; }
    void setRotationMode(std::int32_t mode) { mRotationMode = mode; }
    void setLevelThreshold(std::int32_t level) { mLevelThreshold = level; }
    void setSizeLimit(std::int64_t bytes) { mSizeLimit = bytes; }
    // The source of the current time (std::time by default), so tests can fix it.
    void setClock(Clock clock) { mClock = clock; }

private:
    std::string mFileName;
    std::int32_t mRotationMode = kTraceRotateNone;
    std::ofstream mOutput;
    std::int32_t mLevelThreshold = kTraceLevelAll;
    std::int64_t mSizeLimit = 0;
    Clock mClock;
};
