/*
 * Checks the manager for the image-filter list file. WriteFile replaces the file with a fixed
 * header line followed by one entry per line, and ReadFile collects the lines that come after that
 * exact header. The manager writes through the PlainFileWriter it is given; without one, writing
 * fails and the error text says why. ReadFile returns -1 for a missing file and named codes for a
 * folder or an oversized file, and it empties the output vector in each of these cases. Its
 * optional error string holds the reason.
 */
#include "dataengine/util/VLImgFilterLstFileMgr.h"

#include "tests/dataengine/PlainFileWriter.h"
#include "tests/dataengine/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using Entries = std::vector<std::string>;

TEST(VLImgFilterLstFileMgr, NamesItsFile)
{
    EXPECT_EQ(VLImgFilterLstFileMgr::GetFileName(), "imageFilter.lst");
}

TEST(VLImgFilterLstFileMgr, WritesHeaderThenOneEntryPerLine)
{
    ScratchFolder folder;
    const std::string path = folder.file("imageFilter.lst");
    // Stale content checks that WriteFile truncates the file rather than appending to it.
    ScratchFolder::write(path, "old content that must go\n");

    PlainFileWriter writer;
    VLImgFilterLstFileMgr manager(&writer);
    // An empty entry becomes an empty line, and blanks or a '#' inside an entry are written as
    // they stand.
    ASSERT_EQ(manager.WriteFile(path, {"*.psd", "", " cut#1 "}), 0);

    EXPECT_EQ(ScratchFolder::read(path), "## image-filter list file 1.0\n*.psd\n\n cut#1 \n");
}

TEST(VLImgFilterLstFileMgr, ReadsBackWhatItWrote)
{
    ScratchFolder folder;
    const std::string path = folder.file("imageFilter.lst");
    // Blanks, an empty entry and a '#' after the first character are all kept as they stand.
    const Entries written = {"ALL-but-this", "*_main.jpg", "", "  padded  ", "a#b", "\xE5\x86\x99"};
    PlainFileWriter writer;
    VLImgFilterLstFileMgr manager(&writer);
    ASSERT_EQ(manager.WriteFile(path, written), 0);

    // A stale entry in the output checks that ReadFile clears the vector before filling it.
    Entries read = {"stale"};
    ASSERT_EQ(manager.ReadFile(path, read), 0);
    EXPECT_EQ(read, written);
}

TEST(VLImgFilterLstFileMgr, ReadsEntriesOnlyUnderTheExactHeader)
{
    struct Row {
        const char* name;
        const char* content;
        Entries expected;
    };
    // Only a line equal to the header byte for byte opens the entries. Lines are split at '\n'
    // alone, so a '\r' stays part of the line. A line starting with '#', a near-header included,
    // closes the entries until the exact header comes again.
    const Row rows[] = {
        {"header with a trailing blank is another section",
         "## image-filter list file 1.0 \n*.jpg\n",
         {}},
        {"lines before the header are ignored",
         "*.tif\n## image-filter list file 1.0\n*.jpg\n",
         {"*.jpg"}},
        {"a '#' line ends the entries until the header comes again",
         "## image-filter list file 1.0\na\n# other\nb\n## image-filter list file 1.0\nc\n",
         {"a", "c"}},
        {"a last line without a line end counts",
         "## image-filter list file 1.0\na\nb",
         {"a", "b"}},
        {"carriage returns stay in the entries", "## image-filter list file 1.0\na\r\n", {"a\r"}},
        {"a header ended by a carriage return is another section",
         "## image-filter list file 1.0\r\na\n",
         {}},
        {"empty lines under the header are empty entries",
         "## image-filter list file 1.0\n\nx\n\n",
         {"", "x", ""}},
        {"an empty file has no entries", "", {}},
    };
    // One file is rewritten for every row, so each read sees only that row's content.
    ScratchFolder folder;
    const std::string path = folder.file("imageFilter.lst");
    PlainFileWriter writer;
    VLImgFilterLstFileMgr manager(&writer);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder::write(path, row.content);
        Entries read;
        ASSERT_EQ(manager.ReadFile(path, read), 0);
        EXPECT_EQ(read, row.expected);
    }
}

TEST(VLImgFilterLstFileMgr, MissingFileReadsAsFailureWithNoEntries)
{
    ScratchFolder folder;
    Entries read = {"left from before"};
    PlainFileWriter writer;
    VLImgFilterLstFileMgr manager(&writer);
    // A missing file returns -1 and still empties the vector.
    EXPECT_EQ(manager.ReadFile(folder.file("absent.lst"), read), -1);
    EXPECT_TRUE(read.empty());
}

TEST(VLImgFilterLstFileMgr, WriteThatCannotCreateTheFileFails)
{
    ScratchFolder folder;
    PlainFileWriter writer;
    VLImgFilterLstFileMgr manager(&writer);
    const std::string inMissingFolder = folder.file("missing/imageFilter.lst");
    // The write fails and leaves no file behind, and the missing folder is not created.
    EXPECT_EQ(manager.WriteFile(inMissingFolder, {"a"}), -1);
    EXPECT_FALSE(std::filesystem::exists(inMissingFolder));

    // A folder of that name cannot be replaced by the list.
    const std::string folderPath = folder.file("imageFilter.lst");
    std::filesystem::create_directory(folderPath);
    EXPECT_EQ(manager.WriteFile(folderPath, {"a"}), -1);
    EXPECT_TRUE(std::filesystem::is_directory(folderPath));
}

TEST(VLImgFilterLstFileMgr, WritesThroughItsWriterAndSaysWhyAWriteFailed)
{
    ScratchFolder folder;
    const std::string path = folder.file("imageFilter.lst");
    std::string error;
    // A manager made without a writer refuses to write, names the cause and creates no file.
    EXPECT_EQ(VLImgFilterLstFileMgr().WriteFile(path, {"a"}, error), -1);
    EXPECT_EQ(error, "cannot write \"" + path + "\": no file writer");
    EXPECT_FALSE(std::filesystem::exists(path));

    PlainFileWriter writer;
    const std::string inMissingFolder = folder.file("missing/imageFilter.lst");
    EXPECT_EQ(VLImgFilterLstFileMgr(&writer).WriteFile(inMissingFolder, {"a"}, error), -1);
    // rfind at position 0 checks only the start of the message; the reason after the colon comes
    // from the failed write.
    EXPECT_EQ(error.rfind("cannot write \"" + inMissingFolder + "\": ", 0), 0u) << error;
}

TEST(VLImgFilterLstFileMgr, AFolderInTheFilesPlaceReadsAsFailure)
{
    ScratchFolder folder;
    std::filesystem::create_directory(folder.file("imageFilter.lst"));
    Entries read = {"left from before"};
    // Not damage: a list there that cannot be read is to be kept, not replaced.
    std::string error;
    // A folder returns kNotReadable, which differs from the -1 for a missing file, so a caller can
    // tell an unreadable list from an absent one.
    EXPECT_EQ(VLImgFilterLstFileMgr().ReadFile(folder.file("imageFilter.lst"), read, error),
              VLImgFilterLstFileMgr::kNotReadable);
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(error, "\"" + folder.file("imageFilter.lst") + "\": it is a folder, not a file");
}

TEST(VLImgFilterLstFileMgr, ALargerFileThanAListIsRefusedByItsSizeAndMissingSaysNothing)
{
    ScratchFolder folder;
    const std::string path = folder.file("imageFilter.lst");
    Entries read = {"left from before"};
    std::string error = "stale";
    // A missing file returns -1 and empties the error text, which was preset to "stale".
    EXPECT_EQ(VLImgFilterLstFileMgr().ReadFile(path, read, error), -1);
    EXPECT_EQ(error, "");
    {
        // resize_file needs an existing file, so an empty one is created first.
        std::ofstream(path, std::ios::binary).close();
    }
    // One byte over kMaxFileBytes is refused by its size with kTooLarge, and the message gives
    // both the size and the limit.
    std::filesystem::resize_file(path, VLImgFilterLstFileMgr::kMaxFileBytes + 1);
    EXPECT_EQ(VLImgFilterLstFileMgr().ReadFile(path, read, error),
              VLImgFilterLstFileMgr::kTooLarge);
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(error, "\"" + path + "\" is too large: " +
                         std::to_string(VLImgFilterLstFileMgr::kMaxFileBytes + 1) +
                         " bytes, at most " + std::to_string(VLImgFilterLstFileMgr::kMaxFileBytes));
    // A file of exactly kMaxFileBytes is accepted, so the limit is inclusive. Its zero bytes hold
    // no header, so it simply yields no entries.
    std::filesystem::resize_file(path, VLImgFilterLstFileMgr::kMaxFileBytes);
    EXPECT_EQ(VLImgFilterLstFileMgr().ReadFile(path, read, error), 0);
}
