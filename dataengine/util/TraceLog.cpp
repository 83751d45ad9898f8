/*
 * Writes stamped, levelled log lines, either to a borrowed stdio stream or to a named file that is
 * reopened for each line. Before a line is written to the file, the file is renamed aside when it
 * has grown past the size limit. The time is read once per call and used both for the stamp and
 * for any rotation suffix, so the two match.
 */
#include "dataengine/util/TraceLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>

static std::time_t currentTime()
{
    return std::time(nullptr);
}

static std::string formatLocalTime(std::time_t time, const char* format)
{
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) {
        return std::string();
    }
    char buffer[1024];
    const std::size_t length = std::strftime(buffer, sizeof buffer, format, &local);
    return std::string(buffer, length);
}

TraceLog::TraceLog() : mClock(&currentTime) {}

TraceLog& TraceLog::instance()
{
    static TraceLog sInstance;
    return sInstance;
}

const char* TraceLog::getLevelName(std::int32_t level)
{
    // Indexed directly by level, so the table's order must run from kTraceLevelAll (0) to
    // kTraceLevelError (5).
    static const char* const kNames[] = {"ALL", "TRACE", "DEBUG", "INFO", "WARN", "ERROR"};
    if (level < kTraceLevelAll || level > kTraceLevelError) {
        return "";
    }
    return kNames[level];
}

std::int64_t TraceLog::getFileSize(const char* path)
{
    // Opened at its end, so tellg gives the byte count.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file.is_open()) {
        return -1;
    }
    return static_cast<std::int64_t>(file.tellg());
}

std::string TraceLog::formatLine(const std::string& stamp, std::int32_t level, const char* format,
                                 va_list arguments)
{
    std::string line = stamp + " [" + getLevelName(level) + "] ";
    char* buffer = nullptr;
    const int length = vasprintf(&buffer, format, arguments);
    if (length >= 0) {
        const std::unique_ptr<char, decltype(&std::free)> owner(buffer, &std::free);
        line.append(owner.get(), static_cast<std::size_t>(length));
    }
    line += '\n';
    return line;
}

bool TraceLog::write(std::int32_t level, const char* format, ...)
{
    const std::time_t now = mClock();
    // Drops the line when there is nowhere to write it or its level is below the threshold. For
    // example, a threshold of kTraceLevelWarn (4) drops INFO (3) and keeps ERROR (5).
    if ((mStream == nullptr && mFileName.empty()) || level < mLevelThreshold) {
        return false;
    }
    std::string line;
    try {
        va_list arguments;
        va_start(arguments, format);
        line = formatLine(formatLocalTime(now, "%c"), level, format, arguments);
        va_end(arguments);
        if (mStream != nullptr) {
            // One write of the whole line, so that lines of other writers never split it.
            (void)std::fwrite(line.data(), 1, line.size(), mStream);
            (void)std::fflush(mStream);
        } else {
            writeToFile(now, line);
        }
    } catch (const std::exception&) {
        std::cerr << "Logging error. >" << line;
        if (mOutput.is_open()) {
            mOutput.close();
        }
    }
    // Resets the file stream's error flags, so a failed open or write does not carry over to the
    // next call.
    mOutput.clear();
    return true;
}

void TraceLog::writeToFile(std::time_t now, const std::string& line)
{
    const std::int64_t size = getFileSize(mFileName.c_str());
    std::ios::openmode mode = std::ios::out | std::ios::app;
    // getFileSize gives -1 for a file that cannot be opened, so with a non-negative limit a
    // missing file is never rotated.
    if (mRotationMode != kTraceRotateNone && size > mSizeLimit) {
        std::string suffix;
        if (mRotationMode == kTraceRotateNumbered) {
            suffix = "0";
        } else if (mRotationMode == kTraceRotateStamped) {
            suffix = formatLocalTime(now, "%Y%m%d%H%M%S");
        }
        if (!suffix.empty()) {
            const std::string moved = mFileName + "." + suffix;
            // Only a successful rename switches to plain out mode, which starts a fresh file. When
            // the rename fails, the line is appended to the oversized file.
            if (std::rename(mFileName.c_str(), moved.c_str()) == 0) {
                mode = std::ios::out;
            }
        }
    }
    mOutput.open(mFileName, mode);
    if (mOutput.is_open()) {
        mOutput << line;
        mOutput.flush();
        mOutput.close();
    }
}
