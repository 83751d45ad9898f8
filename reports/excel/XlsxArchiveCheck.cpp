/*
 * Verifies a written .xlsx by reopening it with libzip and inflating every part. XML parts are fed
 * to expat, and worksheet parts also go to XlsxSheetScanner. The scanner's row and cell counts are
 * compared with what the writer reported for that sheet. CheckXlsxArchive walks the entries in
 * archive order, calls checkPart for each, and matches worksheet numbers against `sheets`. The
 * first problem found is returned as text and ends the check; an empty string means every part
 * passed.
 */
#include "reports/excel/XlsxArchiveCheck.h"

#include "reports/excel/XlsxSheetScanner.h"

#include <expat.h>
#include <zip.h>

#include <memory>
#include <string_view>
#include <vector>

namespace {

// Deleters for unique_ptr. The archive is discarded rather than closed, as it is only read and
// nothing should be written back.
struct ZipArchiveClose {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileClose {
    void operator()(zip_file_t* file) const { (void)zip_fclose(file); }
};
struct XmlParserFree {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

bool endsWith(std::string_view name, std::string_view ending)
{
    return name.size() >= ending.size() &&
           name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
}

bool isXmlPart(std::string_view name)
{
    // Only these endings are parsed. Any other part is only inflated and its size compared.
    return endsWith(name, ".xml") || endsWith(name, ".rels");
}

// The number N of a worksheet part "xl/worksheets/sheetN.xml"; 0 for any other part.
std::size_t worksheetNumber(std::string_view name)
{
    constexpr std::string_view kPrefix = "xl/worksheets/sheet";
    if (name.compare(0, kPrefix.size(), kPrefix) != 0 || !endsWith(name, ".xml")) {
        return 0;
    }
    // For "xl/worksheets/sheet12.xml" this drops the 19-byte prefix and the 4-byte ".xml", leaving
    // "12", which gives 12. For "sheet.xml" the digits are empty and the result is 0.
    const std::string_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - 4);
    std::size_t number = 0;
    for (const char digit : digits) {
        // Any non-digit (as in "sheet1a.xml") gives 0, so the part is not treated as a worksheet.
        // The cap stops the value from growing past about seven digits before it could overflow.
        if (digit < '0' || digit > '9' || number > 100000) {
            return 0;
        }
        number = number * 10 + static_cast<std::size_t>(digit - '0');
    }
    return number;
}

std::string describeCounts(const XlsxSheetCounts& counts)
{
    return std::to_string(counts.rows) + " rows and " + std::to_string(counts.cells) + " cells";
}

// Inflates one part whole (libzip checks its size and CRC at the end); an XML part is read to
// its end as it is inflated by the XML parser, a worksheet also by the sheet scanner, its rows
// and cells counted into `found`.
std::string checkPart(zip_t* archive, zip_uint64_t index, std::string& name, XlsxSheetCounts& found)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0) {
        return std::string("a part cannot be read: ") + zip_strerror(archive);
    }
    name = stat.name;
    const std::string part = "the part \"" + name + "\"";
    std::unique_ptr<zip_file_t, ZipFileClose> file(zip_fopen_index(archive, index, 0));
    if (file == nullptr) {
        return part + " cannot be read: " + zip_strerror(archive);
    }
    std::unique_ptr<XlsxSheetScanner> sheet;
    std::unique_ptr<XML_ParserStruct, XmlParserFree> parser;
    if (worksheetNumber(name) != 0) {
        sheet = std::make_unique<XlsxSheetScanner>();
    }
    // Every XML part, the worksheets too, goes through the XML parser: only it checks each
    // character against what XML allows, as every reader of the workbook will.
    if (sheet != nullptr || isXmlPart(name)) {
        parser.reset(XML_ParserCreate(nullptr));
        if (parser == nullptr) {
            return part + " cannot be parsed: out of memory";
        }
    }
    // Prefers the scanner's problem, which names the tag and byte. Otherwise expat's error code
    // and line are reported; the parser is always present when the scanner is not at fault.
    const auto notWholeXml = [&]() {
        if (sheet != nullptr && !sheet->GetProblem().empty()) {
            return part + " is not whole XML: " + sheet->GetProblem();
        }
        return part + " is not whole XML: " + XML_ErrorString(XML_GetErrorCode(parser.get())) +
               " at line " + std::to_string(XML_GetCurrentLineNumber(parser.get()));
    };
    // Any other XML part is inflated straight into the parser's buffer, saving a copy; a
    // worksheet goes to the scanner, which counts its rows and cells, and the parser.
    constexpr int kBlock = 256 * 1024;
    const bool parsesInPlace = parser != nullptr && sheet == nullptr;
    // In place, the vector stays empty. A part that is neither XML nor a worksheet still gets the
    // 256 KiB block, and its bytes are only counted.
    std::vector<char> buffer(parsesInPlace ? 0 : kBlock);
    zip_uint64_t total = 0;
    for (;;) {
        void* block = parsesInPlace ? XML_GetBuffer(parser.get(), kBlock) : buffer.data();
        if (block == nullptr) {
            return notWholeXml();
        }
        // zip_fread gives 0 at the end of the data. That last round passes isFinal to expat and
        // Finish to the scanner, so an unclosed element or truncated tag fails.
        const zip_int64_t count = zip_fread(file.get(), block, kBlock);
        if (count < 0) {
            return part + " is damaged: " + zip_file_strerror(file.get());
        }
        total += static_cast<zip_uint64_t>(count);
        const XML_Bool isFinal = count == 0 ? XML_TRUE : XML_FALSE;
        const bool scanned =
            sheet == nullptr ||
            (count == 0 ? sheet->Finish()
                        : sheet->Read(buffer.data(), static_cast<std::size_t>(count)));
        const bool parsed =
            parser == nullptr ||
            (parsesInPlace ? XML_ParseBuffer(parser.get(), static_cast<int>(count), isFinal)
                           : XML_Parse(parser.get(), buffer.data(), static_cast<int>(count),
                                       isFinal)) == XML_STATUS_OK;
        if (!scanned || !parsed) {
            return notWholeXml();
        }
        if (count == 0) {
            break;
        }
    }
    // A total that differs from the directory's size means the part was cut short or lengthened,
    // even when each read succeeded.
    if ((stat.valid & ZIP_STAT_SIZE) != 0 && total != stat.size) {
        return part + " holds " + std::to_string(total) + " bytes instead of " +
               std::to_string(stat.size);
    }
    if (sheet != nullptr) {
        found = sheet->GetCounts();
    }
    return {};
}

}  // namespace

std::string CheckXlsxArchive(const std::string& path, const std::vector<XlsxSheetCounts>& sheets)
{
    int error = 0;
    std::unique_ptr<zip_t, ZipArchiveClose> archive(
        zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (archive == nullptr) {
        zip_error_t why;
        // The open error is only a code; it is wrapped in a zip_error_t to get its text and then
        // released.
        zip_error_init_with_code(&why, error);
        std::string reason = std::string("the archive is damaged: ") + zip_error_strerror(&why);
        zip_error_fini(&why);
        return reason;
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    // Both an empty archive and an error (a negative count) fail.
    if (count <= 0) {
        return "the archive holds no part";
    }
    // seen[N - 1] marks that sheetN.xml was met. It rejects a second part with the same number
    // and, after the loop, finds sheets that were never written.
    std::vector<bool> seen(sheets.size(), false);
    for (zip_int64_t i = 0; i < count; ++i) {
        std::string name;
        XlsxSheetCounts found;
        std::string problem = checkPart(archive.get(), static_cast<zip_uint64_t>(i), name, found);
        if (!problem.empty()) {
            return problem;
        }
        const std::size_t number = worksheetNumber(name);
        if (number == 0) {
            continue;
        }
        // With two sheets given, "sheet3.xml" fails here, as does a second "sheet1.xml".
        if (number > sheets.size() || seen[number - 1]) {
            return "the part \"" + name + "\" is a sheet the workbook was not given";
        }
        seen[number - 1] = true;
        const XlsxSheetCounts& written = sheets[number - 1];
        // Both counts must match exactly; a sheet short of rows is how a lost write of a temporary
        // file shows up.
        if (found.rows != written.rows || found.cells != written.cells) {
            return "the part \"" + name + "\" holds " + describeCounts(found) + " instead of " +
                   describeCounts(written);
        }
    }
    // Reports the lowest-numbered sheet that has no part.
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (!seen[i]) {
            return "the part \"xl/worksheets/sheet" + std::to_string(i + 1) + ".xml\" is missing";
        }
    }
    return {};
}
