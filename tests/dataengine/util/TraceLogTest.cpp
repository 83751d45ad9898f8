/*
 * Exercises the trace log, which writes time-stamped lines with level names to a file or to a
 * stream it is given. Each test builds its own TraceLog in a fresh temporary folder and sets a
 * fixed clock, so the stamps are known in advance. It then sets the file name, threshold, rotation
 * mode and size limit before calling write. The results are checked by reading the file back. Once
 * a file name is set, write returns true even when the file cannot be opened.
 */
#include "dataengine/util/TraceLog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    // mkdtemp fills in the trailing XXXXXX within the string's own buffer, so the edited pattern
    // becomes the folder's path.
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tracelog-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            mPath = pattern;
        }
    }
    // Copying is deleted because each copy's destructor would remove the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(mPath); }

    std::filesystem::path operator/(const std::string& name) const { return mPath / name; }
    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

}  // namespace

// The local time Tuesday 5 March 2024, 14:07:09, whatever the time zone.
static std::time_t fixedNow()
{
    // tm_year counts from 1900 and tm_mon from zero; tm_isdst -1 lets mktime decide about daylight
    // saving, so the result is the same local clock time in any zone.
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 14;
    local.tm_min = 7;
    local.tm_sec = 9;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

// The stamp in the asctime layout, with the day of the month padded by a blank to two places.
static const char* const kStamp = "Tue Mar  5 14:07:09 2024";

static std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

static void writeFile(const std::filesystem::path& path, const std::string& content)
{
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete before the next line runs.
    std::ofstream(path, std::ios::binary) << content;
}

TEST(TraceLog, WithoutFileNameDropsEveryLine)
{
    TraceLog log;
    EXPECT_FALSE(log.write(kTraceLevelError, "nothing %d", 1));
    // The shared instance has no file name either, so it also drops the line.
    EXPECT_FALSE(TraceLog::instance().write(kTraceLevelError, "%s", "nothing"));
}

TEST(TraceLog, DropsLinesBelowTheThresholdAndWritesTheRest)
{
    TempFolder folder;
    TraceLog log;
    log.setClock(&fixedNow);
    log.setFileName((folder / "vl.log").string());
    log.setLevelThreshold(kTraceLevelInfo);

    // A line below the threshold returns false and does not even create the file.
    EXPECT_FALSE(log.write(kTraceLevelDebug, "hidden"));
    EXPECT_FALSE(std::filesystem::exists(folder / "vl.log"));
    // Each line is the stamp, a blank, the level name in brackets, the formatted message and a
    // newline.
    EXPECT_TRUE(log.write(kTraceLevelError, "execLoadProc: error = %d", -1));
    EXPECT_TRUE(log.write(kTraceLevelInfo, "STATUS_LOAD:%s", "done"));
    EXPECT_EQ(readFile(folder / "vl.log"), std::string(kStamp) +
                                               " [ERROR] execLoadProc: error = -1\n" + kStamp +
                                               " [INFO] STATUS_LOAD:done\n");
}

TEST(TraceLog, WritesEachLevelUnderItsName)
{
    struct Row {
        std::int32_t level;
        const char* name;
    };
    const Row rows[] = {
        {kTraceLevelAll, "ALL"},   {kTraceLevelTrace, "TRACE"}, {kTraceLevelDebug, "DEBUG"},
        {kTraceLevelInfo, "INFO"}, {kTraceLevelWarn, "WARN"},   {kTraceLevelError, "ERROR"},
    };
    // A fresh folder and log for each row keeps every file down to one line.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        TraceLog log;
        log.setClock(&fixedNow);
        log.setFileName((folder / "vl.log").string());
        EXPECT_TRUE(log.write(row.level, "m"));
        EXPECT_EQ(readFile(folder / "vl.log"), std::string(kStamp) + " [" + row.name + "] m\n");
    }
}

TEST(TraceLog, RotatesAnOversizedFileByMode)
{
    struct Row {
        const char* name;
        std::int32_t mode;
        std::int64_t limit;
        const char* movedTo;  // null when the file stays
    };
    // Numbered mode moves the old file to the .0 suffix, stamped mode appends the clock's time as
    // fourteen digits, and mode 7 acts like no rotation.
    const Row rows[] = {
        {"numbered", kTraceRotateNumbered, 100, "vl.log.0"},
        {"stamped", kTraceRotateStamped, 100, "vl.log.20240305140709"},
        {"no rotation", kTraceRotateNone, 100, nullptr},
        {"unknown mode", 7, 100, nullptr},
        {"size equal to the limit", kTraceRotateNumbered, 150, nullptr},
    };
    // 149 'o's and the newline make a 150-byte file. That is over the limit of 100 but not over
    // 150, so rotation happens only when the size is strictly above the limit.
    const std::string old(149, 'o');
    const std::string line = std::string(kStamp) + " [WARN] new\n";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        writeFile(folder / "vl.log", old + "\n");
        TraceLog log;
        log.setClock(&fixedNow);
        log.setFileName((folder / "vl.log").string());
        log.setRotationMode(row.mode);
        log.setSizeLimit(row.limit);
        EXPECT_TRUE(log.write(kTraceLevelWarn, "new"));
        // After a move the old text sits under the rotated name and the new line starts a fresh
        // file; otherwise the line is appended and the folder holds vl.log alone.
        if (row.movedTo != nullptr) {
            EXPECT_EQ(readFile(folder / row.movedTo), old + "\n");
            EXPECT_EQ(readFile(folder / "vl.log"), line);
        } else {
            EXPECT_EQ(readFile(folder / "vl.log"), old + "\n" + line);
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                                    std::filesystem::directory_iterator()),
                      1);
        }
    }
}

TEST(TraceLog, FailedMoveAppendsToTheOversizedFile)
{
    TempFolder folder;
    writeFile(folder / "vl.log", std::string(20, 'o'));
    // A non-empty folder named vl.log.0 makes the numbered move fail, so the 20-byte file stays in
    // place even though it is over the limit of 10.
    std::filesystem::create_directories(folder / "vl.log.0" / "occupied");
    TraceLog log;
    log.setClock(&fixedNow);
    log.setFileName((folder / "vl.log").string());
    log.setRotationMode(kTraceRotateNumbered);
    log.setSizeLimit(10);
    EXPECT_TRUE(log.write(kTraceLevelWarn, "kept"));
    // The old bytes have no newline, so the new line follows them directly.
    EXPECT_EQ(readFile(folder / "vl.log"), std::string(20, 'o') + kStamp + " [WARN] kept\n");
}

TEST(TraceLog, UnopenableFileLosesTheLineButCountsAsWritten)
{
    TempFolder folder;
    TraceLog log;
    log.setFileName((folder / "missing" / "vl.log").string());
    // The folder "missing" does not exist and is not created; write still returns true while the
    // line is lost.
    EXPECT_TRUE(log.write(kTraceLevelError, "lost"));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    // Pointing the log at a usable path afterwards writes normally.
    log.setFileName((folder / "vl.log").string());
    EXPECT_TRUE(log.write(kTraceLevelError, "found"));
    EXPECT_NE(readFile(folder / "vl.log").find("] found\n"), std::string::npos);
}

TEST(TraceLog, FileSizeOfAMissingFileIsMinusOne)
{
    TempFolder folder;
    // -1 tells a missing file apart from an empty file of size 0.
    EXPECT_EQ(TraceLog::getFileSize((folder / "none").c_str()), -1);
    writeFile(folder / "f", "12345");
    EXPECT_EQ(TraceLog::getFileSize((folder / "f").c_str()), 5);
}

TEST(TraceLog, StreamGetsWholeLinesAndNoPathIsOpened)
{
    TempFolder folder;
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    TraceLog log;
    log.setClock(&fixedNow);
    log.setFileName((folder / "vl.log").string());
    log.setRotationMode(kTraceRotateNumbered);
    // While a stream is set, lines go to it and the named file is never opened, even with rotation
    // switched on.
    log.setStream(stream);
    EXPECT_TRUE(log.write(kTraceLevelError, "first %d", 1));
    EXPECT_TRUE(log.write(kTraceLevelInfo, "second"));
    EXPECT_FALSE(std::filesystem::exists(folder / "vl.log"));

    // tmpfile opens for update, so after a rewind the same handle reads back what was written; 256
    // bytes is more than the two lines need.
    std::rewind(stream);
    std::string written(256, '\0');
    written.resize(std::fread(written.data(), 1, written.size(), stream));
    std::fclose(stream);
    EXPECT_EQ(written, std::string(kStamp) + " [ERROR] first 1\n" + kStamp + " [INFO] second\n");

    // Clearing the stream sends lines to the file again.
    log.setStream(nullptr);
    EXPECT_TRUE(log.write(kTraceLevelWarn, "to the file"));
    EXPECT_EQ(readFile(folder / "vl.log"), std::string(kStamp) + " [WARN] to the file\n");
}
