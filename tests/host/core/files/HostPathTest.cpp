/*
 * Tests HostPath's conversions between POSIX paths and colon-separated host paths, which depend on
 * the name of the boot volume, and its lexical normalising of POSIX paths. Each table row runs
 * under SCOPED_TRACE, so a failing expectation names its row. The first table holds canonical
 * pairs that must convert both ways. Later tables hold spellings that only read one way, because
 * they do not come back unchanged.
 */
#include "host/core/files/HostPath.h"

#include <gtest/gtest.h>

namespace {

using host::HostPath;

// One row: `name` only labels the trace, and `bootVolume` is the volume that stands for "/".
struct PathCase {
    const char* name;
    const char* bootVolume;
    const char* posixPath;
    const char* hostPath;
};

// Each row converts both ways.
TEST(HostPath, ConvertsPOSIXPathsAndHostPathsBothWays)
{
    // The host form swaps separators: a ':' inside a POSIX name becomes '/' ("12:30" becomes
    // "12/30"). A path under /Volumes names its volume first ("/Volumes/Data/Images" becomes
    // "Data:Images"). A relative path starts with ':'.
    const PathCase cases[] = {
        {"home folder", "Macintosh HD", "/home/u/x", "Macintosh HD:home:u:x"},
        {"root", "Macintosh HD", "/", "Macintosh HD:"},
        {"other boot volume", "Boot", "/home/u/x", "Boot:home:u:x"},
        {"colon inside a POSIX name", "Macintosh HD", "/data/12:30 report.csv",
         "Macintosh HD:data:12/30 report.csv"},
        {"other volume", "Macintosh HD", "/Volumes/Data/Images", "Data:Images"},
        {"root of another volume", "Macintosh HD", "/Volumes/Data", "Data:"},
        {"colon in a volume name", "Macintosh HD", "/Volumes/A:B/x", "A/B:x"},
        {"relative path", "Macintosh HD", "folder/file.txt", ":folder:file.txt"},
        {"relative name", "Macintosh HD", "file.txt", ":file.txt"},
        {"Japanese names", "Macintosh HD", "/\xE6\x97\xA5/\xE6\x9C\xAC.xml",
         "Macintosh HD:\xE6\x97\xA5:\xE6\x9C\xAC.xml"},
        {"empty", "Macintosh HD", "", ""},
    };
    for (const PathCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(HostPath::FromPOSIXPath(row.posixPath, row.bootVolume), row.hostPath);
        // The reverse direction must give back the exact POSIX text, so every row here must be
        // canonical on both sides.
        EXPECT_EQ(HostPath::ToPOSIXPath(row.hostPath, row.bootVolume), row.posixPath);
    }
}

// Spellings that are not the canonical form still read as the path they mean.
TEST(HostPath, ReadsOtherSpellingsOfAPath)
{
    // These go to the host form only: "//home///u/" becomes "Macintosh HD:home:u", and that reads
    // back as "/home/u", not the original text.
    const PathCase toHost[] = {
        {"repeated and trailing slashes", "Macintosh HD", "//home///u/", "Macintosh HD:home:u"},
        {"the Volumes folder alone", "Macintosh HD", "/Volumes", "Macintosh HD:Volumes"},
    };
    for (const PathCase& row : toHost) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(HostPath::FromPOSIXPath(row.posixPath, row.bootVolume), row.hostPath);
    }
    // Several host spellings map to one POSIX path. Empty names between colons are dropped, so
    // "Macintosh HD::Resources" gives "/Resources". A text without any colon is a single relative
    // name, so its '/' becomes ':'.
    const PathCase toPOSIX[] = {
        {"boot volume without colon", "Macintosh HD", "/", "Macintosh HD"},
        {"trailing colon of a folder", "Macintosh HD", "/home/u", "Macintosh HD:home:u:"},
        {"empty names dropped", "Macintosh HD", "/home/u", "Macintosh HD:home::u"},
        // A folder path joined with ":" and a name, as the plug-in builds them.
        {"root joined with a name", "Macintosh HD", "/Resources", "Macintosh HD::Resources"},
        {"one name without colon", "Macintosh HD", "a:b.jpg", "a/b.jpg"},
        // Another boot volume makes "Macintosh HD" an ordinary volume.
        {"default name under another boot volume", "Boot", "/Volumes/Macintosh HD/x",
         "Macintosh HD:x"},
    };
    for (const PathCase& row : toPOSIX) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(HostPath::ToPOSIXPath(row.hostPath, row.bootVolume), row.posixPath);
    }
}

TEST(HostPath, ReadsPathTextsInEitherForm)
{
    // PathTextToPOSIXPath reads text with a leading '/', or with no ':', as POSIX. Other text is
    // read as a host path: in "img/a:b.jpg" the volume is "img/a", which becomes "/Volumes/img:a",
    // followed by "b.jpg".
    const std::pair<const char*, const char*> cases[] = {
        {"/home/u/a:b", "/home/u/a:b"},
        {"/home//u/", "/home/u"},
        {"Macintosh HD:home:u:a/b", "/home/u/a:b"},
        {"Data:x", "/Volumes/Data/x"},
        {"name", "name"},
        {"img/a.jpg", "img/a.jpg"},
        {"img/a:b.jpg", "/Volumes/img:a/b.jpg"},
        {"", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.first);
        EXPECT_EQ(HostPath::PathTextToPOSIXPath(row.first, HostPath::kDefaultBootVolume),
                  row.second);
    }
}

TEST(HostPath, NormalisesPOSIXPathsLexically)
{
    // Normalising only collapses repeated slashes and drops a trailing one, except on the root;
    // "." and ".." are kept as written.
    const std::pair<const char*, const char*> cases[] = {
        {"/", "/"},  {"///", "/"}, {"/a//b/", "/a/b"}, {"a/./b/../c", "a/./b/../c"},
        {"a/", "a"}, {"", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.first);
        EXPECT_EQ(HostPath::NormalisePOSIXPath(row.first), row.second);
    }
}

}  // namespace
