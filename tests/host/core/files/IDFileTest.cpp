/*
 * Tests IDFile, which is built from a path text in either form and held as a POSIX path. The tests
 * cover its name, parent, equality, ordering and joining of children. They also check existence
 * against a real temporary folder. Host paths are read against the boot volume of the active
 * HostEnvironment.
 */
#include "host/core/files/IDFile.h"

#include "host/core/files/HostEnvironment.h"
#include "host/core/strings/PMString.h"
#include "tests/host/core/files/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// `parent` is a POSIX path compared through FromPOSIXPath, so an empty parent means an empty
// IDFile.
struct FileCase {
    const char* name;
    const char* pathText;
    const char* posixPath;
    const char* fileName;
    const char* parent;
};

TEST(IDFile, ReadsPathTextsAndAnswersTheirNamesAndParents)
{
    // The root and a bare relative name both have an empty parent. The root's name is empty. The
    // host name "12/30.csv" is answered as "12:30.csv".
    const FileCase cases[] = {
        {"POSIX path", "/Users/u/Images/photo.jpg", "/Users/u/Images/photo.jpg", "photo.jpg",
         "/Users/u/Images"},
        {"host path", "Macintosh HD:Users:u:photo.jpg", "/Users/u/photo.jpg", "photo.jpg",
         "/Users/u"},
        // The name keeps its POSIX form, so it can be joined to a POSIX folder path.
        {"host name with a slash", "Macintosh HD:data:12/30.csv", "/data/12:30.csv", "12:30.csv",
         "/data"},
        {"a value without separator", "photo.jpg", "photo.jpg", "photo.jpg", ""},
        {"a file at the root", "/photo.jpg", "/photo.jpg", "photo.jpg", "/"},
        {"root", "/", "/", "", ""},
        {"trailing slash", "/Users/u/", "/Users/u", "u", "/Users"},
        {"empty", "", "", "", ""},
    };
    for (const FileCase& row : cases) {
        SCOPED_TRACE(row.name);
        const IDFile file{PMString(row.pathText)};
        EXPECT_EQ(file.GetPOSIXPath(), row.posixPath);
        EXPECT_EQ(file.GetFileName().GetUTF8String(), row.fileName);
        // A file name comes from the path, so it must not be marked for translation.
        EXPECT_FALSE(file.GetFileName().IsTranslatable());
        EXPECT_EQ(file.GetParent(), IDFile::FromPOSIXPath(row.parent));
    }
}

TEST(IDFile, ReadsHostPathsWithTheActiveBootVolume)
{
    // With "Boot" as the boot volume, "Boot:" reads as "/" and "Macintosh HD" becomes an ordinary
    // volume under /Volumes.
    host::HostSettings settings;
    settings.mBootVolumeName = "Boot";
    host::HostEnvironment environment(settings);
    EXPECT_EQ(IDFile(PMString("Boot:a:b")).GetPOSIXPath(), "/a/b");
    EXPECT_EQ(IDFile(PMString("Macintosh HD:a:b")).GetPOSIXPath(), "/Volumes/Macintosh HD/a/b");
}

TEST(IDFile, ComparesNormalisedPaths)
{
    // Equality compares normalised POSIX paths, so extra slashes and the host spelling of the same
    // path compare equal.
    EXPECT_EQ(IDFile::FromPOSIXPath("/a//b/"), IDFile::FromPOSIXPath("/a/b"));
    EXPECT_EQ(IDFile(PMString("Macintosh HD:a:b")), IDFile::FromPOSIXPath("/a/b"));
    EXPECT_NE(IDFile::FromPOSIXPath("/a/b"), IDFile());
    EXPECT_LT(IDFile::FromPOSIXPath("/a"), IDFile::FromPOSIXPath("/b"));
    EXPECT_TRUE(IDFile().IsEmpty());
    // GetChild joins a name as it is, colon kept. A child of an empty IDFile stays empty.
    EXPECT_EQ(IDFile::FromPOSIXPath("/a").GetChild("b:c"), IDFile::FromPOSIXPath("/a/b:c"));
    EXPECT_TRUE(IDFile().GetChild("b").IsEmpty());
}

TEST(IDFile, TellsWhetherTheFileExists)
{
    TemporaryFolder folder;
    const IDFile root = IDFile::FromPOSIXPath(folder.GetPath());
    // A ':' is an ordinary character in a POSIX name, so this file really exists on disk under
    // that name.
    const IDFile file = root.GetChild("a:b.txt");
    // The unnamed stream closes at the end of the statement, so the file is on disk before the
    // checks below.
    std::ofstream(file.GetPOSIXPath()) << "text";

    EXPECT_TRUE(root.Exists());
    EXPECT_TRUE(root.IsDirectory());
    EXPECT_TRUE(file.Exists());
    EXPECT_FALSE(file.IsDirectory());
    EXPECT_FALSE(root.GetChild("missing").Exists());
    EXPECT_FALSE(IDFile().Exists());
}

}  // namespace
