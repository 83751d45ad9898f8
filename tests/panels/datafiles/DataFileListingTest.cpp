/*
 * Checks which file names the data file listing accepts, and that a folder which is not a
 * directory lists no files.
 */
#include "panels/datafiles/DataFileListing.h"

#include <gtest/gtest.h>

TEST(DataFileListing, OnlyVisibleNamesEndingInTheFirstLowerCaseXmlAreListed)
{
    const struct {
        const char* name;
        bool listed;
    } cases[] = {
        {"a.xml", true},      {"spring 2025.xml", true}, {"format.xml", false},
        {"Format.xml", true}, {".hidden.xml", false},    {"x.XML", false},
        {"c.csv", false},     {"a.xml.bak", false},      {"a.xml.xml", false},
        {"xml", false},       {".xml", false},           {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsListedDataFileName(c.name), c.listed) << '"' << c.name << '"';
    }
}

TEST(DataFileListing, AFolderThatIsNoDirectoryListsNothing)
{
    EXPECT_TRUE(ListDataFiles(IDFile()).empty());
    EXPECT_TRUE(ListDataFiles(IDFile::FromPOSIXPath("/no/such/folder")).empty());
}
