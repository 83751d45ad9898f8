/*
 * Tests reading and writing not-difference lists. In such a file, ids follow a fixed header line
 * and each id ends up flagged in a NotDiffMap. The read cases show which lines count as ids, how
 * the header must match, and the error text for a wrong or missing file. The write tests check the
 * written text, a read-back, and failures for unwritable paths, and a last test covers a folder
 * standing where the file should be.
 */
#include "config/NotDiffListFile.h"

#include "host/testkit/TemporaryFolder.h"
#include "tests/config/LoadTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <optional>
#include <string>
#include <vector>

// The ids of a map that are flagged, each in brackets so that spaces and empty ids show.
static std::string flaggedIds(const NotDiffMap& map)
{
    // Ids are listed in the map's own iteration order, which is why the read-back below lists "
    // spaced " before F1.
    std::string text;
    for (const auto& [id, flag] : map) {
        if (flag) {
            text += "[" + id + "]";
        }
    }
    return text;
}

TEST(NotDiffListFile, ReadsTheIdsOfTheHeaderSectionsOnly)
{
    struct Row {
        const char* name;
        std::optional<std::string> bytes;  // nullopt: no file
        const char* expectedIds;
        const char* expectedError;  // after "\"<path>\": "; "" when read
    };
    // In the first row, "abc" before any header is ignored and the blank line gives an empty id.
    // F2 is not read, so a "#" line other than the header closes the section until the next
    // header.
    const Row rows[] = {
        {"sections and comments",
         "abc\n## not-diff config file 1.0\nF1\n\n# a comment\nF2\n"
         "## not-diff config file 1.0\nF3\n",
         "[][F1][F3]", ""},
        {"spaces belong to the id", "## not-diff config file 1.0\n F1 \n", "[ F1 ]", ""},
        // A "#" further on in a line makes no comment.
        {"hash inside an id", "## not-diff config file 1.0\nF#1\n", "[F#1]", ""},
        {"repeated id", "## not-diff config file 1.0\nF1\nF1\n", "[F1]", ""},
        {"last line without line feed", "## not-diff config file 1.0\nF1\nF2", "[F1][F2]", ""},
        {"header only", "## not-diff config file 1.0\n", "", ""},
        // Files written with CRLF line ends read like the others (the header matches).
        {"carriage returns", "## not-diff config file 1.0\r\nF1\r\nF2\r\n", "[F1][F2]", ""},
        {"byte order mark", "\xEF\xBB\xBF## not-diff config file 1.0\nF1\n", "[F1]", ""},
        {"header with trailing blank", "## not-diff config file 1.0 \nF1\n", "",
         "not a not-difference list: no line \"## not-diff config file 1.0\""},
        {"other header", "## not-diff config file 2.0\nF1\n", "",
         "not a not-difference list: no line \"## not-diff config file 1.0\""},
        {"empty file", "", "",
         "not a not-difference list: no line \"## not-diff config file 1.0\""},
        {"missing file", std::nullopt, "", "cannot be opened"},
    };
    host::TemporaryFolder folder;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own file named after the case, so the missing-file row finds none.
        const std::string path = folder.Path() + "/" + row.name + ".ndc";
        if (row.bytes) {
            WriteTestFile(path, *row.bytes);
        }
        const NotDiffListRead read = ReadNotDiffListFile(path);
        EXPECT_EQ(flaggedIds(read.map), row.expectedIds);
        // Expected errors start with the quoted path, and an empty expectation means the read must
        // succeed.
        const std::string expectedError =
            *row.expectedError == '\0' ? "" : "\"" + path + "\": " + row.expectedError;
        EXPECT_EQ(read.error, expectedError);
        // isRead must be true exactly when there is no error.
        EXPECT_EQ(read.isRead(), expectedError.empty());
    }
}

TEST(NotDiffListFile, WritesTheHeaderAndOneIdPerLineAndReadsItBack)
{
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/list.ndc";
    WriteTestFile(path, "old contents that are replaced\n");
    std::string error;
    ASSERT_TRUE(WriteNotDiffListFile(path, {"F1", " spaced ", "F2"}, error));
    // Ids are written in the order given, blanks kept, after the header.
    EXPECT_EQ(ReadTestFile(path), "## not-diff config file 1.0\nF1\n spaced \nF2\n");
    EXPECT_EQ(flaggedIds(ReadNotDiffListFile(path).map), "[ spaced ][F1][F2]");

    // An empty id list still writes the header, so the file stays readable as a list.
    ASSERT_TRUE(WriteNotDiffListFile(path, {}, error));
    EXPECT_EQ(ReadTestFile(path), "## not-diff config file 1.0\n");
}

TEST(NotDiffListFile, ReportsAFileThatCannotBeWritten)
{
    host::TemporaryFolder folder;
    std::string error;
    const std::string inMissingFolder = folder.Path() + "/no such folder/list.ndc";
    EXPECT_FALSE(WriteNotDiffListFile(inMissingFolder, {"F1"}, error));
    EXPECT_EQ(error, "cannot write \"" + inMissingFolder + "\": No such file or directory");
    EXPECT_FALSE(WriteNotDiffListFile(folder.Path(), {"F1"}, error));
    // A folder as target fails too, but its system text may differ, so only the start of the
    // message is checked.
    EXPECT_EQ(error.rfind("cannot write \"" + folder.Path() + "\": ", 0), 0u) << error;
}

TEST(NotDiffListFile, RefusesAFolderInTheFilesPlaceWithAMessage)
{
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/list.ndc";
    std::filesystem::create_directory(path);
    const NotDiffListRead read = ReadNotDiffListFile(path);
    EXPECT_TRUE(read.map.empty());
    // A folder at the path gives its own message and an empty map, not the header error.
    EXPECT_EQ(read.error, "\"" + path + "\" is a folder, not a file");
}
