#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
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
// A logger given a stream (setStream, for example the process's standard error stream) writes
// each line to that stream instead, in one piece, and never opens a path for it: a path such as
// "/dev/stderr" would name whatever file holds the descriptor, or write beside the stream.
class TraceLog {
public:
    using Clock = std::time_t (*)();

    TraceLog();
    TraceLog(const TraceLog&) = delete;
    TraceLog& operator=(const TraceLog&) = delete;

    static TraceLog& instance();

    // Formats and appends one line. False when the line was dropped (no file name nor stream, or
    // a level below the threshold); true otherwise, also when the file could not be opened or the
    // stream refused the line. Errors go to
    // the standard error stream as "Logging error. >" and the message.
    [[nodiscard]] bool write(std::int32_t level, const char* format, ...)
        __attribute__((format(printf, 3, 4)));

    // The size of the file in bytes, or -1 when it cannot be opened.
    static std::int64_t getFileSize(const char* path);

    // The name written for a level ("ALL" ... "ERROR"); a level outside the table gives "".
    static const char* getLevelName(std::int32_t level);

    void setFileName(const std::string& fileName) { mFileName = fileName; }
    // Lines go to `stream` (borrowed; null goes back to the file name); no rotation applies.
    void setStream(std::FILE* stream) { mStream = stream; }
    void setRotationMode(std::int32_t mode) { mRotationMode = mode; }
    void setLevelThreshold(std::int32_t level) { mLevelThreshold = level; }
    void setSizeLimit(std::int64_t bytes) { mSizeLimit = bytes; }
    // The source of the current time (std::time by default), so tests can fix it.
    void setClock(Clock clock) { mClock = clock; }

private:
    // The line "<stamp> [LEVEL] message" with its line end.
    static std::string formatLine(const std::string& stamp, std::int32_t level, const char* format,
                                  va_list arguments);
    void writeToFile(std::time_t now, const std::string& line);

    std::string mFileName;
    std::FILE* mStream = nullptr;
    std::int32_t mRotationMode = kTraceRotateNone;
    std::ofstream mOutput;
    std::int32_t mLevelThreshold = kTraceLevelAll;
    std::int64_t mSizeLimit = 0;
    Clock mClock;
};
