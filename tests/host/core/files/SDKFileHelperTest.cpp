/*
 * Tests SDKFileHelper, which reads a path text in either form and answers it as a host path split
 * into folder path and file name. The file name comes back in POSIX form. Building a helper again
 * from its IDFile must give the same host path.
 */
#include "host/core/files/SDKFileHelper.h"

#include <gtest/gtest.h>

namespace {

TEST(SDKFileHelper, AnswersFolderAndFileOfAPathText)
{
    struct Case {
        const char* name;
        const char* pathText;
        const char* path;
        const char* folderPath;
        const char* fileName;
    };
    // The adjacent literals join into "Macintosh HD:data:2024:a/b.csv". Its folder is "Macintosh
    // HD:data:2024", and its name "a/b.csv" is answered as "a:b.csv". A file at the root has the
    // folder "Macintosh HD:", colon kept.
    const Case cases[] = {
        {"host path", "Macintosh HD:data:sale.csv", "Macintosh HD:data:sale.csv",
         "Macintosh HD:data", "sale.csv"},
        {"POSIX path", "/data/sale.csv", "Macintosh HD:data:sale.csv", "Macintosh HD:data",
         "sale.csv"},
        // A folder and a name joined with ":", as the plug-in builds a data file's path.
        {"folder joined with a name",
         "Macintosh HD:data:2024"
         ":"
         "a/b.csv",
         "Macintosh HD:data:2024:a/b.csv", "Macintosh HD:data:2024", "a:b.csv"},
        {"file at the root", "/sale.csv", "Macintosh HD:sale.csv", "Macintosh HD:", "sale.csv"},
        {"empty", "", "", "", ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const SDKFileHelper helper{PMString(row.pathText)};
        EXPECT_EQ(helper.GetPath().GetUTF8String(), row.path);
        EXPECT_EQ(helper.GetFolderPath().GetUTF8String(), row.folderPath);
        EXPECT_EQ(helper.GetFileName().GetUTF8String(), row.fileName);
        EXPECT_FALSE(helper.GetPath().IsTranslatable());
        // Converting back through the IDFile must not change the host path.
        EXPECT_EQ(SDKFileHelper(helper.GetIDFile()).GetPath(), helper.GetPath());
    }
}

}  // namespace
