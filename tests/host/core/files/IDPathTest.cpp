/*
 * Tests IDPath, a wide-string path tagged with a type, and the afl helpers that turn it into UTF-8
 * text the standard library can open. Host-type text may be in host or POSIX form, while
 * POSIX-type text is always read as POSIX. The last test runs a file through the chain IDFile to
 * PMString to WideString to IDPath to UTF-8 to POSIXNameToHFSName. It expects the same POSIX path
 * at the end.
 */
#include "host/core/files/IDPath.h"

#include "host/core/files/FileUtils.h"
#include "host/core/files/afl/CorePathUtils.h"
#include "host/core/files/afl/MacFileUtils.h"
#include "host/core/strings/StringUtils.h"

#include <gtest/gtest.h>

namespace {

WideString wideText(const char* utf8)
{
    // Lets rows be written as UTF-8 literals.
    return StringUtils::ConvertUTF8ToWideString(utf8);
}

TEST(IDPath, ReadsItsTextByItsType)
{
    struct Case {
        const char* name;
        const char* text;
        IDPath::PathType type;
        const char* posixPath;
    };
    // The host type still accepts POSIX text that starts with '/'; the colon in "a/b" is restored
    // in "a:b".
    const Case cases[] = {
        {"host type, host form", "Macintosh HD:home:u:a/b", IDPath::kHostPathType, "/home/u/a:b"},
        {"host type, POSIX text", "/home/u/a:b", IDPath::kHostPathType, "/home/u/a:b"},
        {"POSIX type", "/home/u/a:b", IDPath::kPOSIXPathType, "/home/u/a:b"},
        // A POSIX path never reads colons as separators, even without a leading '/'.
        {"POSIX type, relative", "a:b/c", IDPath::kPOSIXPathType, "a:b/c"},
        {"empty", "", IDPath::kHostPathType, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const IDPath path(wideText(row.text), row.type);
        EXPECT_EQ(path.GetPOSIXPath(), row.posixPath);
        // APathToUTF8 must agree with GetPOSIXPath on every row.
        EXPECT_EQ(adobe::afl::CorePathUtils::APathToUTF8(path), row.posixPath);
    }
    // The type compares as a plain number: 1 equals kHostPathType, and types 0 and 1 give unequal
    // paths for the same text.
    EXPECT_EQ(IDPath(wideText("x"), 1), IDPath(wideText("x"), IDPath::kHostPathType));
    EXPECT_NE(IDPath(wideText("x"), 0), IDPath(wideText("x"), 1));
}

TEST(MacFileUtils, TurnsPOSIXNamesIntoHostNamesAndLeavesPathsOpenable)
{
    // A single name has its ':' swapped for '/', but a text that already holds '/' comes back
    // unchanged. That is why a full POSIX path survives this step.
    const std::pair<const char*, const char*> cases[] = {
        {"12:30.csv", "12/30.csv"},
        {"plain.txt", "plain.txt"},
        {"/home/u/12:30.csv", "/home/u/12:30.csv"},
        {"", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.first);
        const adobe::afl::AString name(row.first);
        EXPECT_EQ(adobe::afl::MacFileUtils::POSIXNameToHFSName(name).GetUTF8(), row.second);
    }
}

// The plug-in reaches a path the standard library opens through the host's path text, a
// WideString, a path of type 1, APathToUTF8 and POSIXNameToHFSName; the chain must give back the
// file's POSIX path, names with ':' included.
TEST(IDPath, CarriesAFileThroughThePathChainUnchanged)
{
    // These cover a colon inside a name, the root, and a UTF-8 name on a volume other than the
    // boot volume.
    const char* paths[] = {"/home/u/data/12:30 sale.csv", "/", "/Volumes/Data/\xE6\x97\xA5.xml"};
    for (const char* posixPath : paths) {
        SCOPED_TRACE(posixPath);
        const IDFile file = IDFile::FromPOSIXPath(posixPath);
        const IDPath path(WideString(FileUtils::SysFileToPMString(file)), IDPath::kHostPathType);
        const adobe::afl::AString utf8(adobe::afl::CorePathUtils::APathToUTF8(path));
        EXPECT_EQ(adobe::afl::MacFileUtils::POSIXNameToHFSName(utf8).GetUTF8(), posixPath);
        // The IDPath must also lead back to the IDFile it came from.
        EXPECT_EQ(path.GetIDFile(), file);
    }
}

}  // namespace
