/*
 * Tests the path helpers used when loading data: the lowercase extension taken from a file name,
 * and the temporary folder built from HOME (or the system temporary folder) with an optional time
 * stamp. The stamp comes either from a time the caller passes or from the host clock, which a
 * started test host can set.
 */
#include "config/DataLoadPaths.h"

#include "host/testkit/TestHost.h"
#include "tests/config/LoadTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

TEST(DataLoadPaths, LowerExtensionIsTheTextAfterTheLastDot)
{
    // Each row pairs a file name with the extension expected for it. The rows show that letters
    // are lowered, and that blanks after the dot are dropped unless they come first.
    struct Row {
        const char* name;
        const char* expected;
    };
    const Row rows[] = {
        {"items.csv", "csv"}, {"Items.CSV", "csv"}, {"items.csv ", "csv"},
        {"a.b.XmL", "xml"},   {"noext", ""},        {"trailing.", ""},
        {"a.c s v", "csv"},   {"a. csv", " csv"},  // the first character stays
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GetLowerExtension(row.name), row.expected);
    }
    // The string is built with an explicit length of 6 so that the NUL stays inside it. As a C
    // string it would end at "x.cs". The NUL is dropped like a blank.
    EXPECT_EQ(GetLowerExtension(std::string("x.cs\0v", 6)), "csv");
}

TEST(DataLoadPaths, TempFolderLiesUnderHomeOrTheSystemTemporaryFolder)
{
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 9;
    local.tm_min = 7;
    local.tm_sec = 4;
    // With -1, mktime decides daylight saving itself, so the local fields above come back
    // unchanged when the path is built.
    local.tm_isdst = -1;
    const std::time_t now = std::mktime(&local);
    {
        const ScopedHome home(std::string("/home/u"));
        // The stamp joins the year, the month counted from one, the day, hour, minute and second
        // without zero padding. So tm_mon 2 shows as 3, and the time ends the stamp as 974.
        EXPECT_EQ(MakeTempFolderPath(true, now),
                  "/home/u/Library/Application Support/Tivra/temp/202635974");
        EXPECT_EQ(MakeTempFolderPath(false, now), "/home/u/Library/Application Support/Tivra/temp");
    }
    // With HOME unset, the same subpath goes under std::filesystem::temp_directory_path().
    const ScopedHome noHome(std::nullopt);
    EXPECT_EQ(MakeTempFolderPath(false, now), std::filesystem::temp_directory_path().string() +
                                                  "/Library/Application Support/Tivra/temp");
}

TEST(DataLoadPaths, TheTimeStampComesFromTheHostClock)
{
    host::TestHost testHost;
    ASSERT_TRUE(testHost.Start());
    std::tm local{};
    local.tm_year = 2031 - 1900;
    local.tm_mon = 10;
    local.tm_mday = 12;
    local.tm_hour = 23;
    local.tm_min = 0;
    local.tm_sec = 59;
    local.tm_isdst = -1;
    // Here MakeTempFolderPath gets no time, so the stamp must come from this clock. A minute of 0
    // shows as a single 0, which gives 23059.
    testHost.SetClock(std::mktime(&local));
    const ScopedHome home(std::string("/home/u"));
    EXPECT_EQ(MakeTempFolderPath(true),
              "/home/u/Library/Application Support/Tivra/temp/2031111223059");
}
