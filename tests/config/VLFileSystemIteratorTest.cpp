/*
 * Tests that VLFileSystemIterator hands out the direct entries of a folder, given either as an
 * IDFile or as host path text, and hands out nothing for an empty, missing or plain-file folder or
 * an empty path. Each test builds its entries in a TemporaryFolder. listAll drains the iterator
 * into a sorted set, so the order of the iteration does not matter, and it checks that Next gives
 * an empty item once HasNext is false.
 */
#include "config/VLFileSystemIterator.h"

#include "host/core/files/FileUtils.h"
#include "tests/host/core/files/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

// Every item the iterator hands out, in a sorted set, and what Next answers after the last one.
static std::set<std::string> listAll(VLFileSystemIterator& iterator)
{
    std::set<std::string> names;
    while (iterator.HasNext()) {
        const IDFile item = iterator.Next();
        // An empty item before the end would be a listed entry with no name, so each item must be
        // non-empty.
        EXPECT_FALSE(item.IsEmpty());
        names.insert(item.GetFileNameUTF8());
    }
    EXPECT_TRUE(iterator.Next().IsEmpty());
    return names;
}

TEST(VLFileSystemIterator, ListsFilesAndFoldersOfOneLevel)
{
    const TemporaryFolder folder;
    const std::filesystem::path root = folder.GetPath();
    // The colon in "c:d.txt" checks that a name comes back exactly as it was written.
    for (const char* name : {"a.csv", "b.xml", "c:d.txt"}) {
        std::ofstream(root / name) << "x";
    }
    // "deep" and "inside.jpg" lie below "images", and the expected set holds only "images", so the
    // iterator must not go below the first level.
    std::filesystem::create_directories(root / "images" / "deep");
    std::ofstream(root / "images" / "inside.jpg") << "x";

    VLFileSystemIterator iterator(IDFile::FromPOSIXPath(folder.GetPath()));
    EXPECT_EQ(listAll(iterator), (std::set<std::string>{"a.csv", "b.xml", "c:d.txt", "images"}));
}

TEST(VLFileSystemIterator, TakesTheFolderAsAHostPathText)
{
    const TemporaryFolder folder;
    std::ofstream(folder.GetPath() + "/only.txt") << "x";
    const PMString hostPath = FileUtils::SysFileToPMString(IDFile::FromPOSIXPath(folder.GetPath()));
    // The converted text must hold no slash, so the text constructor gets a host-style path rather
    // than the POSIX one; on failure the path is printed.
    ASSERT_EQ(hostPath.GetUTF8String().find('/'), std::string::npos) << hostPath;

    VLFileSystemIterator iterator(hostPath);
    EXPECT_EQ(listAll(iterator), (std::set<std::string>{"only.txt"}));
}

TEST(VLFileSystemIterator, GivesNothingForAnEmptyMissingOrPlainFileFolder)
{
    const TemporaryFolder folder;
    std::ofstream(folder.GetPath() + "/file.txt") << "x";
    std::filesystem::create_directory(folder.GetPath() + "/empty");
    // The last entry is the empty path; each one must give no items at all.
    for (const std::string& path : {folder.GetPath() + "/empty", folder.GetPath() + "/missing",
                                    folder.GetPath() + "/file.txt", std::string()}) {
        SCOPED_TRACE(path);
        VLFileSystemIterator iterator(IDFile::FromPOSIXPath(path));
        EXPECT_FALSE(iterator.HasNext());
        EXPECT_TRUE(iterator.Next().IsEmpty());
    }
}
