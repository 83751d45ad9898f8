/*
 * Runs each of the three settings readers over a table of file contents, giving each row a fresh
 * temporary folder and comparing with the row's expected string. ReadEncodeDef is given the folder
 * and finds its file by name, while the image and template readers are given the file's path. A
 * row without content writes no file, which tests each reader's answer for a missing file. The
 * image reader's map is flattened by joinNames, so one string column serves all three kinds.
 */
#include "config/TemplateDefReaders.h"

#include "tests/host/core/files/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace {

enum class ReaderKind { Encode, Image, Template };

struct ReaderRow {
    const char* name;
    ReaderKind reader;
    std::optional<std::string> content;  // nullopt: no file
    std::string expected;                // image names joined by "|", in map order
};

}  // namespace

// Walks the map in key order and expects each name to map to itself. For the keys "", "A" and "B"
// it gives "|A|B": the empty key sorts first and leaves a leading separator.
static std::string joinNames(const std::map<std::string, std::string>& names)
{
    std::string joined;
    const char* separator = "";
    for (const auto& [key, value] : names) {
        EXPECT_EQ(key, value);
        joined += separator + key;
        separator = "|";
    }
    return joined;
}

static const char* const kTemplateDefReadersBOM = "\xEF\xBB\xBF";

TEST(TemplateDefReaders, ReadEachSettingsFileByItsOwnRule)
{
    using K = ReaderKind;
    const ReaderRow rows[] = {
        {"encoding after a comment", K::Encode, "# CSV encoding\nShift_JIS\n", "Shift_JIS"},
        {"a comment after the name skips the line", K::Encode, "Shift_JIS # legacy\n", "UTF-8"},
        {"an empty first line is the name", K::Encode, "\nShift_JIS\n", ""},
        {"byte order mark", K::Encode, std::string(kTemplateDefReadersBOM) + "Shift_JIS",
         "Shift_JIS"},
        {"carriage returns go, blanks stay", K::Encode, " Shift_JIS \r\nEUC-JP\r\n", " Shift_JIS "},
        {"only comments", K::Encode, "# one\n#\n", "UTF-8"},
        {"empty encoding file", K::Encode, "", "UTF-8"},
        {"no encoding file", K::Encode, std::nullopt, "UTF-8"},
        {"image names, once each", K::Image, "PHOTO\n#PHOTO2\nPHOTO\n", "#PHOTO2|PHOTO"},
        {"empty line and last line without line end", K::Image, "A\r\n\r\nB", "|A|B"},
        {"image names after a byte order mark", K::Image,
         std::string(kTemplateDefReadersBOM) + "IMG\n", "IMG"},
        // Two bytes of a mark are no mark: they are text.
        {"a file shorter than a mark", K::Image, "\xEF\xBB", "\xEF\xBB"},
        {"no image file", K::Image, std::nullopt, ""},
        {"template name is the first line", K::Template, "TEMPLATE\nOTHER\n", "TEMPLATE"},
        {"template name without carriage return", K::Template, "TMPL\r\n", "TMPL"},
        {"empty first line", K::Template, "\nTEMPLATE", ""},
        {"empty template file", K::Template, "", ""},
        {"no template file", K::Template, std::nullopt, ""},
    };
    for (const ReaderRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A new folder per row, so a file written for one row is never read by a later one.
        const TemporaryFolder folder;
        const std::string folderPath = folder.GetPath() + "/";
        // The file name follows the reader kind; the encoding reader gets only the folder, so it
        // must find this name itself.
        const char* fileName = row.reader == K::Encode  ? kEncodeDefFileName
                               : row.reader == K::Image ? kImageDefFileName
                                                        : kTemplateDefFileName;
        if (row.content) {
            // Binary mode writes carriage returns and mark bytes unchanged.
            std::ofstream(folderPath + fileName, std::ios::binary) << *row.content;
        }
        switch (row.reader) {
        case K::Encode:
            EXPECT_EQ(ReadEncodeDef(folderPath), row.expected);
            break;
        case K::Image:
            EXPECT_EQ(joinNames(ReadImageDef(folderPath + fileName)), row.expected);
            break;
        case K::Template:
            EXPECT_EQ(ReadTemplateDef(folderPath + fileName), row.expected);
            break;
        }
    }
}
