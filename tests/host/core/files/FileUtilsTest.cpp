/*
 * Tests how FileUtils converts between IDFile, which holds a POSIX path, and host-form path texts.
 * In host form a volume name comes first, ':' separates folders, and '/' stands for a ':' within a
 * name. Reading accepts either form; a text with a ':' counts as host form. File URLs are
 * converted both ways, with percent escapes. The active HostEnvironment's boot volume name is the
 * first part of host paths, and the path strings returned are marked not translatable.
 */
#include "host/core/files/FileUtils.h"

#include "host/core/files/HostEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(FileUtils, HandsOutHostPathsThatAreNotTranslatable)
{
    // The POSIX root becomes the boot volume "Macintosh HD", each '/' becomes ':', and the ':'
    // inside the name shows as '/'.
    const PMString path = FileUtils::SysFileToPMString(IDFile::FromPOSIXPath("/home/u/a:b.csv"));
    EXPECT_EQ(path.GetUTF8String(), "Macintosh HD:home:u:a/b.csv");
    EXPECT_FALSE(path.IsTranslatable());
    // An empty IDFile gives an empty PMString, also marked not translatable.
    EXPECT_EQ(FileUtils::IDFileToPMString(IDFile()), PMString());
    EXPECT_FALSE(FileUtils::IDFileToPMString(IDFile()).IsTranslatable());
}

TEST(FileUtils, TakesPathTextsInEitherForm)
{
    const IDFile expected = IDFile::FromPOSIXPath("/home/u/a:b.csv");
    const char* texts[] = {"/home/u/a:b.csv", "Macintosh HD:home:u:a/b.csv"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(FileUtils::PMStringToIDFile(PMString(text)), expected);
        EXPECT_EQ(FileUtils::PMStringToSysFile(PMString(text)), expected);
        // In either form the file name keeps its POSIX ':', so "a:b.csv".
        EXPECT_EQ(FileUtils::GetFileName(PMString(text)).GetUTF8String(), "a:b.csv");
    }
    EXPECT_EQ(FileUtils::GetFileName(expected).GetUTF8String(), "a:b.csv");
}

TEST(FileUtils, ReadsAPathTextWithSlashesAndNoColonAsAPOSIXPath)
{
    struct Row {
        const char* name;
        const char* text;
        const char* posixPath;
        const char* fileName;
    };
    // Each row gives a text, the POSIX path it reads as, and its file name. For example,
    // "Data:img:a.jpg" names a volume other than the boot one, so it reads as
    // "/Volumes/Data/img/a.jpg". A leading ':' makes a host-form text relative.
    const Row rows[] = {
        {"absolute POSIX", "/home/u/img/a.jpg", "/home/u/img/a.jpg", "a.jpg"},
        {"relative POSIX with folders", "img/a.jpg", "img/a.jpg", "a.jpg"},
        {"relative POSIX, repeated and trailing slashes", "data//img/a.jpg/", "data/img/a.jpg",
         "a.jpg"},
        {"host form with the boot volume", "Macintosh HD:img:a.jpg", "/img/a.jpg", "a.jpg"},
        {"host form with another volume", "Data:img:a.jpg", "/Volumes/Data/img/a.jpg", "a.jpg"},
        {"relative host form", ":img:a.jpg", "img/a.jpg", "a.jpg"},
        // A ':' makes a text with '/' the host form, where '/' is a ':' of the name.
        {"':' in a POSIX name, host form", "Macintosh HD:img:a/b.jpg", "/img/a:b.jpg", "a:b.jpg"},
        {"':' in a POSIX name, POSIX form", "/img/a:b.jpg", "/img/a:b.jpg", "a:b.jpg"},
        {"one name", "a.jpg", "a.jpg", "a.jpg"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const IDFile file = FileUtils::PMStringToIDFile(PMString(row.text));
        EXPECT_EQ(file.GetPOSIXPath(), row.posixPath);
        EXPECT_EQ(file.GetFileNameUTF8(), row.fileName);
        EXPECT_EQ(FileUtils::GetFileName(PMString(row.text)).GetUTF8String(), row.fileName);
    }
    // A relative path keeps a relative parent.
    EXPECT_EQ(FileUtils::PMStringToIDFile(PMString("img/a.jpg")).GetParent().GetPOSIXPath(), "img");
}

TEST(FileUtils, UsesTheActiveBootVolume)
{
    host::HostSettings settings;
    settings.mBootVolumeName = "System";
    // While this environment lives, "System" replaces the default boot volume name both when
    // writing and when reading host paths.
    host::HostEnvironment environment(settings);
    const IDFile file = IDFile::FromPOSIXPath("/opt/x");
    EXPECT_EQ(FileUtils::SysFileToPMString(file).GetUTF8String(), "System:opt:x");
    EXPECT_EQ(FileUtils::PMStringToIDFile(PMString("System:opt:x")), file);
}

TEST(FileUtils, TurnsFileURLsIntoHostPaths)
{
    // Percent escapes are decoded, so %3A becomes a ':' of the name and shows as '/' in host form.
    // A "localhost" host is dropped, and the scheme matches in any case. A non-file URL, or one
    // without a path, gives an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"file:///home/u/a.jpg", "Macintosh HD:home:u:a.jpg"},
        {"file://localhost/home/u/a.jpg", "Macintosh HD:home:u:a.jpg"},
        {"FILE:///tmp/x", "Macintosh HD:tmp:x"},
        {"file:///home/u/a%20b%3Ac.jpg", "Macintosh HD:home:u:a b/c.jpg"},
        {"file:///x/%E6%97%A5.jpg", "Macintosh HD:x:\xE6\x97\xA5.jpg"},
        // A malformed escape stays as it stands.
        {"file:///x/100%.jpg", "Macintosh HD:x:100%.jpg"},
        {"file:///x/%4", "Macintosh HD:x:%4"},
        // After "file://" a text without '/' is a relative path.
        {"file://a.jpg", ":a.jpg"},
        {"http://host/a.jpg", ""},
        {"file:/", ""},
        {"", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.first);
        const PMString path = FileUtils::FileURLToPMString(PMString(row.first));
        EXPECT_EQ(path.GetUTF8String(), row.second);
        EXPECT_FALSE(path.IsTranslatable());
    }
}

TEST(FileUtils, MakesFileURLsThatReadBack)
{
    const IDFile file = IDFile::FromPOSIXPath("/home/u/a b:c%\xE6\x97\xA5.jpg");
    const std::string url = FileUtils::IDFileToFileURL(file);
    // Space, ':', '%' and non-ASCII bytes are escaped; '/' stays.
    EXPECT_EQ(url, "file:///home/u/a%20b%3Ac%25%E6%97%A5.jpg");
    EXPECT_EQ(FileUtils::PMStringToIDFile(FileUtils::FileURLToPMString(PMString(url))), file);
    // An empty IDFile gives an empty URL.
    EXPECT_EQ(FileUtils::IDFileToFileURL(IDFile()), "");

    // Relative paths read back as themselves, also one whose first step is "localhost".
    for (const char* relative : {"img/a.jpg", "localhost/a.jpg", "localhost"}) {
        // Here "localhost" is a relative path's first folder, not a URL host, and must survive the
        // round trip.
        const IDFile relativeFile = IDFile::FromPOSIXPath(relative);
        const PMString back =
            FileUtils::FileURLToPMString(PMString(FileUtils::IDFileToFileURL(relativeFile)));
        EXPECT_EQ(back.GetUTF8Ref(), FileUtils::SysFileToPMString(relativeFile).GetUTF8Ref())
            << relative;
    }
}

}  // namespace
