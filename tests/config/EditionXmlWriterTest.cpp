/*
 * Tests WriteEditionXml, which turns CSV rows into an edition XML file. The first two columns
 * become the id and name attributes of each item, and later columns become properties and fields
 * of one item form. The tests compare exact file text for several row shapes, and check that
 * writing fails without a header row or a reachable folder. They also inject failures into each
 * file system call through FileFaults installed in a HostEnvironment, and check the message and
 * that the previous file survives with no leftover temporary files.
 */
#include "config/EditionXmlWriter.h"

#include "host/core/files/HostEnvironment.h"
#include "host/core/files/SavingFiles.h"
#include "host/testkit/FileFaults.h"
#include "host/testkit/TemporaryFolder.h"
#include "tests/config/LoadTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <optional>
#include <string>

// Header cells that are keys of this map get image="true" on their form field.
static const std::map<std::string, std::string> kWriterPhotoImage = {{"PHOTO", "PHOTO"}};
// The form name the writer gives the item form, kept here as UTF-8 bytes so that the expected text
// can be built from it.
static const char* const kFormName = "\xE5\x95\x86\xE5\x93\x81\xE6\x83\x85\xE5\xA0\xB1";

TEST(EditionXmlWriter, WritesRecordsAndTheFormOfTheHeader)
{
    struct Row {
        const char* name;
        CsvRows rows;
        std::string expected;
    };
    const std::string head = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<edition>\n";
    // With no header cell past the second, the form is written as an empty element with no fields.
    const std::string emptyForm = std::string("  <format-def>\n    <form id=\"item\" name=\"") +
                                  kFormName + "\"/>\n  </format-def>\n</edition>\n";
    // The index and seq attributes count columns from zero, so the third column, PRICE, gets 2. A
    // row of the id only leaves out item-name, and a tab becomes &#9;.
    const Row rows[] = {
        {"fields from the third column, image field marked",
         {{"ID", "NAME", "PRICE", "PHOTO"}, {"A1", "Apple", "100", "a.jpg"}},
         head +
             "  <sale-items label=\"\" name=\"SHTINFCATEGORY\">\n"
             "    <sale-item create-date=\"\" format-ref=\"item\" update-date=\"\" "
             "item-id=\"A1\" item-name=\"Apple\">\n"
             "      <property index=\"2\" name=\"PRICE\" value=\"100\"/>\n"
             "      <property index=\"3\" name=\"PHOTO\" value=\"a.jpg\"/>\n"
             "    </sale-item>\n"
             "  </sale-items>\n"
             "  <format-def>\n"
             "    <form id=\"item\" name=\"" +
             kFormName +
             "\">\n"
             "      <field id=\"PRICE\" name=\"PRICE\" seq=\"2\"/>\n"
             "      <field id=\"PHOTO\" name=\"PHOTO\" seq=\"3\" image=\"true\"/>\n"
             "    </form>\n"
             "  </format-def>\n"
             "</edition>\n"},
        {"header of two cells, a row of the id only",
         {{"ID", "NAME"}, {"A1"}},
         head +
             "  <sale-items label=\"\" name=\"SHTINFCATEGORY\">\n"
             "    <sale-item create-date=\"\" format-ref=\"item\" update-date=\"\" "
             "item-id=\"A1\"/>\n"
             "  </sale-items>\n" +
             emptyForm},
        {"header only",
         {{"ID", "NAME"}},
         head + "  <sale-items label=\"\" name=\"SHTINFCATEGORY\"/>\n" + emptyForm},
        {"markup characters and tabs are escaped",
         {{"ID", "NAME"}, {"<&>", "\"a\"\tb"}},
         head +
             "  <sale-items label=\"\" name=\"SHTINFCATEGORY\">\n"
             "    <sale-item create-date=\"\" format-ref=\"item\" update-date=\"\" "
             "item-id=\"&lt;&amp;&gt;\" item-name=\"&quot;a&quot;&#9;b\"/>\n"
             "  </sale-items>\n" +
             emptyForm},
    };
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/vlTemp.xml";
    // All cases write to the same path, so each write must replace the file the previous case
    // left.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string errorText;
        ASSERT_TRUE(WriteEditionXml(path, row.rows, kWriterPhotoImage, errorText)) << errorText;
        EXPECT_EQ(ReadTestFile(path), std::optional<std::string>(row.expected));
    }
}

TEST(EditionXmlWriter, WritesNothingWithoutRowsOrWritableFolder)
{
    host::TemporaryFolder folder;
    std::string errorText;
    // Rows with no header row give false and must not create the file.
    EXPECT_FALSE(WriteEditionXml(folder.Path() + "/vlTemp.xml", {}, kWriterPhotoImage, errorText));
    EXPECT_FALSE(ReadTestFile(folder.Path() + "/vlTemp.xml").has_value());

    const std::string unwritable = folder.Path() + "/no-folder/vlTemp.xml";
    EXPECT_FALSE(WriteEditionXml(unwritable, {{"ID", "NAME"}}, kWriterPhotoImage, errorText));
    // The message quotes the path and adds the system text for the failing call, here that of a
    // missing parent folder.
    EXPECT_EQ(errorText, "cannot write \"" + unwritable + "\": No such file or directory");
}

TEST(EditionXmlWriter, AFileThatCannotBeWrittenKeepsThePreviousOneAndSaysWhy)
{
    struct Case {
        const char* name;
        host::FileFaults::CallKind kind;
        int error;
        const char* reason;
    };
    const Case cases[] = {
        {"the disk is full while writing", host::FileFaults::CallKind::kWrite, ENOSPC,
         "No space left on device"},
        {"the temporary file cannot be made", host::FileFaults::CallKind::kOpen, EACCES,
         "Permission denied"},
        {"the data does not reach the disk", host::FileFaults::CallKind::kSync, EIO,
         "Input/output error"},
        {"the new file cannot take the old one's name", host::FileFaults::CallKind::kRename, EXDEV,
         "Invalid cross-device link"},
    };
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/vlTemp.xml";
    const std::string previous = "<edition/>\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous file is written again in each case, so that the check below finds whether
        // this failing write disturbed it.
        WriteTestFile(path, previous);
        host::FileFaults faults;
        host::HostEnvironment environment{host::HostSettings()};
        // File calls of the writer go through this environment, so the faults installed here reach
        // it.
        environment.SetFileSystemCalls(&faults);
        // Only the call of the given kind on the file named vlTemp.xml fails, with the given
        // errno, whose system text becomes the end of the message.
        faults.Fail(c.kind, "vlTemp.xml", c.error);
        std::string errorText;
        EXPECT_FALSE(
            WriteEditionXml(path, {{"ID", "NAME"}, {"A1", "Apple"}}, kWriterPhotoImage, errorText));
        // Exactly one injected failure must have been hit, which shows the writer stopped at it
        // rather than retrying.
        EXPECT_EQ(faults.GetFailedCount(), 1);
        EXPECT_EQ(errorText, "cannot write \"" + path + "\": " + c.reason);
        // Nothing half-written is left, under the name or beside it.
        EXPECT_EQ(ReadTestFile(path), std::optional<std::string>(previous));
        // ListSavingFilesOf finds temporary saving files kept beside the path. An empty list means
        // the failed attempt removed its own.
        EXPECT_TRUE(host::ListSavingFilesOf(path).empty());
    }
}
