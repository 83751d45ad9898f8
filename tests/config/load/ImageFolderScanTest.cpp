/*
 * Checks three helpers used when looking for images: listing the directories below an image
 * folder, turning colon-separated host paths into POSIX paths, and deciding whether an image value
 * stays inside the folder.
 */
#include "config/load/ImageFolderScan.h"

#include "host/testkit/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The folder comes first, then each directory before its subdirectories, with siblings in name
// order. The symbolic link "link" is not listed, and a name with quotes, "$(...)", backquotes and
// a backslash comes back unchanged. A file, a missing path and an empty path each give an empty
// list.
TEST(ImageFolderScan, TheFolderComesFirstThenEachDirectoryBeforeItsSubdirectoriesByName)
{
    host::TemporaryFolder temporary;
    const std::string root = temporary.Path() + "/images";
    for (const char* folder : {"b/y", "a/z", "a/x", "we\"ird $(x) `q` \\"}) {
        std::filesystem::create_directories(root + "/" + folder);
    }
    std::filesystem::create_directory_symlink(root + "/a", root + "/link");
    {
        std::ofstream(root + "/a/file.jpg") << "not a folder";
    }
    const std::vector<std::string> expected = {
        root,
        root + "/a",
        root + "/a/x",
        root + "/a/z",
        root + "/b",
        root + "/b/y",
        root + "/we\"ird $(x) `q` \\",
    };
    EXPECT_EQ(ScanImageFolders(root), expected);
    EXPECT_EQ(ScanImageFolders(root + "/a/file.jpg"), std::vector<std::string>());
    EXPECT_EQ(ScanImageFolders(root + "/missing"), std::vector<std::string>());
    EXPECT_EQ(ScanImageFolders(""), std::vector<std::string>());
}

TEST(ImageFolderScan, HostPathsBecomePosixPaths)
{
    EXPECT_EQ(HFSPathToPOSIXPath("Macintosh HD:Users:u:Images"), "/Users/u/Images");
    EXPECT_EQ(HFSPathToPOSIXPath("Data:Images"), "Data/Images");
    // A path that is already in POSIX form passes through unchanged.
    EXPECT_EQ(HFSPathToPOSIXPath("/home/u/images"), "/home/u/images");
}

TEST(ImageFolderScan, OnlyValuesInsideTheFolderAreLookedFor)
{
    struct Case {
        const char* value;
        bool inside;
    };
    // ".." inside a name such as "a..b.jpg" is allowed, while ".." as a path component, an
    // absolute path and an empty value are all refused.
    const Case cases[] = {
        {"a.jpg", true},
        {"img/a.jpg", true},
        {"a..b.jpg", true},
        {"../a.jpg", false},
        {"img/../../a.jpg", false},
        {"img/..", false},
        {"/etc/a.jpg", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsImageValueInsideFolder(c.value), c.inside) << c.value;
    }
}
