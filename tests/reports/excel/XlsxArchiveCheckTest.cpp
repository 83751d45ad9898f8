// The read-back of a finished ".xlsx" archive: a whole archive passes, and every kind of damage
// (a lost cell or row, a missing or extra sheet part, broken markup, a character XML does not
// allow, a bad CRC, a file cut short) is refused, saying what is wrong.

#include "reports/excel/XlsxArchiveCheck.h"

#include "host/testkit/TemporaryFolder.h"
#include "tests/config/LoadTestSupport.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Parts = std::map<std::string, std::string>;

// A workbook of two sheets: one row of two cells, then two rows of three cells.
const std::vector<XlsxSheetCounts> kGiven = {{1, 2}, {2, 3}};

Parts wholeParts()
{
    return {
        {"[Content_Types].xml", "<Types><Default Extension=\"xml\"/></Types>"},
        {"xl/workbook.xml", "<workbook><sheets><sheet name=\"a\"/><sheet name=\"b\"/></sheets>"
                            "</workbook>"},
        {"xl/worksheets/sheet1.xml",
         "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><is><t>colours</t></is></c>"
         "<c r=\"B1\" s=\"1\"/></row></sheetData></worksheet>"},
        {"xl/worksheets/sheet2.xml",
         "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><is><t>F-1</t></is></c>"
         "<c r=\"B1\"><is><t>oak</t></is></c></row><row r=\"2\"><c r=\"A2\"><is><t>F-2</t></is>"
         "</c></row></sheetData></worksheet>"},
    };
}

// Writes the parts as a zip archive at `path`, stored uncompressed so that a test can find a
// part's bytes in the file; false when libzip could not.
bool writeArchive(const std::string& path, const Parts& parts)
{
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        return false;
    }
    for (const auto& [name, bytes] : parts) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index =
            source != nullptr ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        (void)zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    return zip_close(archive) == 0;
}

// Replaces the first `from` in the file's bytes by `to`, of the same length.
void replaceBytes(const std::string& path, const std::string& from, const std::string& to)
{
    std::string bytes = ReadTestFile(path).value_or("");
    const std::size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    ASSERT_EQ(from.size(), to.size());
    bytes.replace(at, from.size(), to);
    WriteTestFile(path, bytes);
}

}  // namespace

TEST(XlsxArchiveCheck, AWholeArchivePassesAndEveryDamageIsRefusedSayingWhat)
{
    struct Row {
        const char* name;
        // Changes the parts before they are written.
        std::function<void(Parts&)> changeParts;
        // Damages the archive written.
        std::function<void(const std::string& path)> damageFile;
        const char* problem;
    };
    const auto keep = [](Parts&) {};
    const auto leave = [](const std::string&) {};
    const Row rows[] = {
        {"a whole archive", keep, leave, ""},
        {"a lost cell",
         [](Parts& parts) {
             std::string& sheet = parts["xl/worksheets/sheet2.xml"];
             sheet.erase(sheet.find("<c r=\"B1\">"), std::string("<c r=\"B1\"><is><t>oak</t>"
                                                                 "</is></c>")
                                                         .size());
         },
         leave,
         "the part \"xl/worksheets/sheet2.xml\" holds 2 rows and 2 cells instead of 2 rows and 3 "
         "cells"},
        {"a lost row",
         [](Parts& parts) {
             std::string& sheet = parts["xl/worksheets/sheet2.xml"];
             const std::size_t row = sheet.find("<row r=\"2\">");
             sheet.erase(row, sheet.find("</row>", row) + 6 - row);
         },
         leave,
         "the part \"xl/worksheets/sheet2.xml\" holds 1 rows and 2 cells instead of 2 rows and 3 "
         "cells"},
        {"a missing sheet part", [](Parts& parts) { parts.erase("xl/worksheets/sheet2.xml"); },
         leave, "the part \"xl/worksheets/sheet2.xml\" is missing"},
        {"a sheet the workbook was not given",
         [](Parts& parts) { parts["xl/worksheets/sheet3.xml"] = "<worksheet/>"; }, leave,
         "the part \"xl/worksheets/sheet3.xml\" is a sheet the workbook was not given"},
        // Cut after its first cell, 70 bytes.
        {"a sheet part cut short",
         [](Parts& parts) {
             std::string& sheet = parts["xl/worksheets/sheet1.xml"];
             sheet.resize(sheet.find("<c r=\"B1\""));
         },
         leave,
         "the part \"xl/worksheets/sheet1.xml\" is not whole XML: the part ends inside the "
         "element \"row\" at byte 70"},
        // Markup whole, rows and cells all there: only an XML parser sees the character.
        {"a sheet holding U+FFFE",
         [](Parts& parts) {
             std::string& sheet = parts["xl/worksheets/sheet2.xml"];
             sheet.replace(sheet.find("oak"), 3, "o\xEF\xBF\xBEk");
         },
         leave,
         "the part \"xl/worksheets/sheet2.xml\" is not whole XML: not well-formed (invalid token) "
         "at line 1"},
        {"a sheet holding U+FFFF",
         [](Parts& parts) {
             std::string& sheet = parts["xl/worksheets/sheet1.xml"];
             sheet.replace(sheet.find("colours"), 7, "\xEF\xBF\xBF");
         },
         leave,
         "the part \"xl/worksheets/sheet1.xml\" is not whole XML: not well-formed (invalid token) "
         "at line 1"},
        {"another part cut short", [](Parts& parts) { parts["xl/workbook.xml"].resize(20); }, leave,
         "the part \"xl/workbook.xml\" is not whole XML: unclosed token at line 1"},
        // A byte of a part changed in the file: its CRC no longer matches.
        {"a bad CRC", keep,
         [](const std::string& path) { replaceBytes(path, "colours", "colourz"); },
         "the part \"xl/worksheets/sheet1.xml\" is damaged: CRC error"},
        {"a file cut in half", keep,
         [](const std::string& path) {
             std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
         },
         "the archive is damaged: Not a zip archive"},
        {"a file cut by its last byte", keep,
         [](const std::string& path) {
             std::filesystem::resize_file(path, std::filesystem::file_size(path) - 1);
         },
         "the archive is damaged: Not a zip archive"},
        {"an empty file", keep, [](const std::string& path) { WriteTestFile(path, ""); },
         "the archive is damaged: Not a zip archive"},
    };
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/workbook.xlsx";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Parts parts = wholeParts();
        row.changeParts(parts);
        ASSERT_TRUE(writeArchive(path, parts));
        row.damageFile(path);
        EXPECT_EQ(CheckXlsxArchive(path, kGiven), row.problem);
    }
}
