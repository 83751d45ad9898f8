/*
 * Tests the conversions between IDFile, IDPath, PMString, FSRef and UTF-8 paths. A POSIX path and
 * the colon-separated host path must name the same file from either side. References must be made
 * only for existing files, and must resolve to nothing once the file is gone or when its path
 * exceeds kFSRefPathBufferSize.
 */
#include "config/FileSystemHelpers.h"

#include "host/core/strings/StringUtils.h"
#include "tests/host/core/files/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

TEST(FileSystemHelpers, TurnAFileIntoAHostPathAndBackIntoAUTF8Path)
{
    // A ":" inside a POSIX name becomes "/" in the host form, and the reverse, because ":"
    // separates host components.
    const struct {
        const char* posix;
        const char* host;
    } rows[] = {
        {"/Users/shared/catalogue.xml", "Macintosh HD:Users:shared:catalogue.xml"},
        {"/tmp/a:b/\xE6\x97\xA5\xE6\x9C\xAC.csv",
         "Macintosh HD:tmp:a/b:\xE6\x97\xA5\xE6\x9C\xAC.csv"},
        {"/", "Macintosh HD:"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.posix);
        const IDFile file = IDFile::FromPOSIXPath(row.posix);
        const IDPath path = IDFileToIDPath(file);
        EXPECT_EQ(path.GetPathType(), IDPath::kHostPathType);
        EXPECT_EQ(StringUtils::ConvertWideStringToUTF8(path.GetPath()), row.host);
        EXPECT_EQ(IDFileToUTF8Path(path), row.posix);

        const PMString text = IDFileToPMString(file);
        EXPECT_EQ(text.GetUTF8String(), row.host);
        EXPECT_FALSE(text.IsTranslatable());
        EXPECT_EQ(PMStringToIDFile(text), file);
        EXPECT_EQ(UTF8PathToIDFile(row.posix), file);
        // UTF8PathToIDFile accepts either the POSIX or the host form and gives the same file.
        EXPECT_EQ(UTF8PathToIDFile(row.host), file);
    }
    EXPECT_TRUE(IDFileToUTF8Path(IDFileToIDPath(IDFile())).empty());
}

TEST(FileSystemHelpers, MakeReferencesOnlyToExistingFiles)
{
    const TemporaryFolder folder;
    const std::string existing = folder.GetPath() + "/data.csv";
    // The file must exist, because IDFileToFSRef gives a zero reference for a missing one.
    std::ofstream(existing) << "x";

    const FSRef ref = IDFileToFSRef(IDFile::FromPOSIXPath(existing));
    EXPECT_FALSE(ref.IsZero());
    EXPECT_EQ(FSRefToIDFile(ref), IDFile::FromPOSIXPath(existing));

    EXPECT_TRUE(IDFileToFSRef(IDFile::FromPOSIXPath(folder.GetPath() + "/none.csv")).IsZero());
    EXPECT_TRUE(IDFileToFSRef(IDFile()).IsZero());
    EXPECT_TRUE(FSRefToIDFile(FSRef()).IsEmpty());

    std::remove(existing.c_str());
    // The reference outlives the file, but resolving it after removal gives an empty file.
    EXPECT_TRUE(FSRefToIDFile(ref).IsEmpty());
}

TEST(FileSystemHelpers, GiveNoFileForAReferencePathLongerThanTheBuffer)
{
    const TemporaryFolder folder;
    // A path of exactly kFSRefPathBufferSize - 1 bytes fits with its closing zero; one more does
    // not. Both name folders that exist.
    std::string fits = folder.GetPath();
    // Segments of 101 bytes (a slash and 100 characters) are added while another one still leaves
    // room below kFSRefPathBufferSize - 1.
    while (fits.size() + 101 < kFSRefPathBufferSize - 1) {
        fits += "/" + std::string(100, 'd');
    }
    // The last segment adds 1 + (kFSRefPathBufferSize - 2 - size) bytes, bringing the length to
    // exactly kFSRefPathBufferSize - 1.
    fits += "/" + std::string(kFSRefPathBufferSize - 2 - fits.size(), 'e');
    ASSERT_EQ(fits.size(), kFSRefPathBufferSize - 1);
    const std::string tooLong = fits + "/f";
    // Both paths are created, so only the length can make the second reference give no file.
    std::filesystem::create_directories(tooLong);

    EXPECT_EQ(FSRefToIDFile(FSRef{fits}), IDFile::FromPOSIXPath(fits));
    EXPECT_TRUE(FSRefToIDFile(FSRef{tooLong}).IsEmpty());
}
