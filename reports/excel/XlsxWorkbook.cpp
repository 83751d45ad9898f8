#include "reports/excel/XlsxWorkbook.h"

#include "reports/XMLCharacters.h"
#include "reports/excel/DiffReportCell.h"
#include "reports/excel/XlsxArchiveCheck.h"
#include "reports/excel/XlsxScratchFolder.h"

#include "host/core/files/SavingInProgress.h"
#include "host/core/files/WholeFile.h"
#include "host/core/files/WriteOutcomes.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

// The rows and cells written into one sheet, as the library keeps them, for the read-back.
struct XlsxSheetTally {
    XlsxSheetCounts counts;
    std::int32_t row = 0;
    // The columns of the row being written, in the order written, and the largest of them.
    std::vector<std::int32_t> columns;
    std::int32_t lastColumn = 0;

    void Count(std::int32_t cellRow, std::int32_t column)
    {
        if (cellRow != row) {
            row = cellRow;
            ++counts.rows;
            columns.clear();
            lastColumn = 0;
        }
        // Cells mostly come left to right; one written again replaces the one there.
        if (column > lastColumn) {
            lastColumn = column;
        } else if (std::find(columns.begin(), columns.end(), column) != columns.end()) {
            return;
        }
        columns.push_back(column);
        ++counts.cells;
    }
};

struct XlsxWorkbook::State {
    std::string path;
    // From the first cell to the rename, an interruption (or an allocation that fails and ends
    // the report) names the report as not saved, though most of that time its content is being
    // made by the library and nothing of it is at its place yet.
    host::SavingInProgress saving;
    // The library's temporary files and the archive it writes at close, read back and copied
    // to the host's writer from there.
    XlsxScratchFolder folder;
    // The folder's path as the library's options hold it, for as long as the workbook.
    std::string libraryFolder;
    std::string scratch;
    lxw_workbook* workbook = nullptr;
    lxw_worksheet* sheet = nullptr;
    std::string sheetTitle;
    // What each sheet was given, in the order the sheets were added.
    std::vector<XlsxSheetTally> sheets;
    std::map<CellStyle, lxw_format*> formats;
    // The style of the last format found or made, and that format (null before the first).
    CellStyle lastStyle;
    lxw_format* lastFormat = nullptr;
    std::string error;
    // The characters XML cannot hold written as U+FFFD (XMLCharacters.h).
    std::size_t replacedCharacters = 0;

    explicit State(const std::string& target) : path(target), saving(target) {}

    // The text as the workbook's XML can hold it.
    const std::string& HoldableText(const std::string& text, std::string& replaced)
    {
        if (!HasNonXMLCharacters(text)) {
            return text;
        }
        replaced = text;
        replacedCharacters += ReplaceNonXMLCharacters(replaced);
        return replaced;
    }

    // The first failure is the report's; the report is noted as not written (the host's write
    // notes it too when it is the write that failed: one file, counted once).
    bool Fail(std::string text)
    {
        if (error.empty()) {
            error = std::move(text);
            host::NoteFileNotWritten(path, error);
        }
        return false;
    }
    bool FailWith(const std::string& what, lxw_error code)
    {
        return Fail(what + ": " + lxw_strerror(code));
    }
    // Fails with the system's reason when a temporary file of the library could not be made,
    // read or written; true while none failed.
    bool TemporaryFilesHeld()
    {
        const std::string failure = folder.GetFailure();
        return failure.empty() || Fail("cannot write \"" + path + "\": " + failure);
    }
    // The format of a style, made on first use; null for the plain style.
    lxw_format* FormatOf(const CellStyle& style);
};

// libxlsxwriter reads the colour 0 as "no colour" and spells black its own way.
static lxw_color_t libraryColor(const RgbColor& color)
{
    const std::uint32_t hex = color.ToHex();
    return hex == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : hex;
}

static std::uint8_t libraryBorder(BorderLineKind kind)
{
    switch (kind) {
    case BorderLineKind::kNone:
        return LXW_BORDER_NONE;
    case BorderLineKind::kThin:
        return LXW_BORDER_THIN;
    case BorderLineKind::kDotted:
        return LXW_BORDER_DOTTED;
    }
    return LXW_BORDER_NONE;
}

lxw_format* XlsxWorkbook::State::FormatOf(const CellStyle& style)
{
    if (style == CellStyle()) {
        return nullptr;
    }
    // Neighbouring cells mostly share a style: the last one answers without a search.
    if (lastFormat != nullptr && style == lastStyle) {
        return lastFormat;
    }
    const auto found = formats.find(style);
    if (found != formats.end()) {
        lastStyle = style;
        lastFormat = found->second;
        return found->second;
    }
    lxw_format* format = workbook_add_format(workbook);
    if (format == nullptr) {
        return nullptr;
    }
    if (style.fill) {
        format_set_pattern(format, LXW_PATTERN_SOLID);
        format_set_bg_color(format, libraryColor(*style.fill));
    }
    format_set_left(format, libraryBorder(style.border.left));
    format_set_right(format, libraryBorder(style.border.right));
    format_set_top(format, libraryBorder(style.border.top));
    format_set_bottom(format, libraryBorder(style.border.bottom));
    if (style.font.bold) {
        format_set_bold(format);
    }
    formats.emplace(style, format);
    lastStyle = style;
    lastFormat = format;
    return format;
}

XlsxWorkbook::XlsxWorkbook(const std::string& path) : mState(std::make_unique<State>(path))
{
    State& state = *mState;
    if (state.folder.GetPath().empty()) {
        state.Fail("cannot write \"" + path + "\": " + state.folder.GetMakeError());
        return;
    }
    state.scratch = state.folder.GetPath() + "/workbook.xlsx";
    // Rows go in order, so the library writes each row out as the next one starts instead of
    // keeping every cell until the end: its memory does not grow with the report.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    state.libraryFolder = state.folder.GetPath();
    options.tmpdir = state.libraryFolder.data();
    state.workbook = workbook_new_opt(state.scratch.c_str(), &options);
    if (state.workbook == nullptr) {
        state.Fail("cannot make a workbook for \"" + path + "\"");
    }
}

XlsxWorkbook::~XlsxWorkbook()
{
    // workbook_close is the library's only way to free a workbook; the file it writes then is
    // not wanted; the scratch folder goes with it.
    if (mState->workbook != nullptr) {
        (void)workbook_close(mState->workbook);
    }
}

bool XlsxWorkbook::AddSheet(const std::string& givenTitle)
{
    State& state = *mState;
    std::string replaced;
    const std::string& title = state.HoldableText(givenTitle, replaced);
    if (state.workbook == nullptr || !state.error.empty()) {
        return false;
    }
    if (title.empty()) {
        return state.Fail("sheet title is empty");
    }
    const lxw_error validation = workbook_validate_sheet_name(state.workbook, title.c_str());
    if (validation != LXW_NO_ERROR) {
        return state.FailWith("sheet title \"" + title + "\"", validation);
    }
    lxw_worksheet* sheet = workbook_add_worksheet(state.workbook, title.c_str());
    if (sheet == nullptr) {
        return state.TemporaryFilesHeld() && state.Fail("cannot add the sheet \"" + title + "\"");
    }
    state.sheet = sheet;
    state.sheets.emplace_back();
    state.sheetTitle = title;
    return true;
}

bool XlsxWorkbook::WriteText(std::int32_t row, std::int32_t column, const std::string& givenText,
                             const CellStyle& style)
{
    State& state = *mState;
    std::string replaced;
    const std::string& text = state.HoldableText(givenText, replaced);
    if (state.workbook == nullptr || !state.error.empty()) {
        return false;
    }
    if (state.sheet == nullptr) {
        return state.Fail("no sheet to write into");
    }
    // Named only when a cell fails: building the name costs more than writing the cell.
    const auto where = [&]() {
        return "sheet \"" + state.sheetTitle + "\", cell " + ColumnLetters(column) +
               std::to_string(row);
    };
    if (row < 1 || row > LXW_ROW_MAX || column < 1 || column > LXW_COL_MAX) {
        return state.FailWith(where(), LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
    }
    lxw_format* format = state.FormatOf(style);
    if (format == nullptr && style != CellStyle()) {
        return state.Fail(where() + ": cannot make its format");
    }
    const lxw_error result =
        worksheet_write_string(state.sheet, static_cast<lxw_row_t>(row - 1),
                               static_cast<lxw_col_t>(column - 1), text.c_str(), format);
    if (result != LXW_NO_ERROR) {
        return state.TemporaryFilesHeld() && state.FailWith(where(), result);
    }
    // The library keeps a cell with a text or a format; a plain empty one it leaves out.
    if (!text.empty() || format != nullptr) {
        state.sheets.back().Count(row, column);
    }
    return state.TemporaryFilesHeld();
}

// Copies the file at `from` into the file at `to` (made or emptied), every write checked;
// false with the system's reason.
static bool copyFile(const std::string& from, const std::string& to, std::string& reason)
{
    std::FILE* in = std::fopen(from.c_str(), "rb");
    if (in == nullptr) {
        reason = std::string("cannot read the finished workbook: ") + std::strerror(errno);
        return false;
    }
    std::FILE* out = std::fopen(to.c_str(), "wb");
    if (out == nullptr) {
        reason = std::strerror(errno);
        (void)std::fclose(in);
        return false;
    }
    std::vector<char> buffer(64 * 1024);
    bool copied = true;
    errno = 0;
    for (std::size_t count; (count = std::fread(buffer.data(), 1, buffer.size(), in)) > 0;) {
        if (std::fwrite(buffer.data(), 1, count, out) != count) {
            copied = false;
            break;
        }
    }
    copied = copied && std::ferror(in) == 0 && std::fflush(out) == 0;
    const int failure = errno;
    copied = std::fclose(out) == 0 && copied;
    (void)std::fclose(in);
    if (!copied) {
        reason = std::strerror(failure != 0 ? failure : errno);
    }
    return copied;
}

// Whether the library's error stands for a failed call of the system, whose errno says more.
static bool IsSystemFailure(lxw_error result)
{
    switch (result) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return true;
    default:
        return false;
    }
}

bool XlsxWorkbook::Close()
{
    State& state = *mState;
    if (state.workbook == nullptr) {
        return state.Fail("\"" + state.path + "\" is closed");
    }
    lxw_workbook* const workbook = state.workbook;
    state.workbook = nullptr;
    // The library made a file of rows for each sheet, and builds each part of the archive in
    // a file of its own at close.
    const int filesBeforeClose = state.folder.GetFileCount();
    errno = 0;
    const lxw_error result = workbook_close(workbook);
    // The library's writes of the archive go through its zip library, which leaves errno set
    // when one fails.
    const int closeError = errno;
    if (!state.error.empty() || !state.TemporaryFilesHeld()) {
        return false;
    }
    const std::string cannotWrite = "cannot write \"" + state.path + "\": ";
    if (result != LXW_NO_ERROR) {
        return state.Fail(cannotWrite + (closeError != 0 && IsSystemFailure(result)
                                             ? std::strerror(closeError)
                                             : lxw_strerror(result)));
    }
    // Files the library made without a count here went unchecked (it was bound to an
    // lxw_tmpfile of its own): a failed write in them may have lost rows without a word. At
    // close it builds at least the workbook's part and one part per sheet.
    const std::size_t sheetCount = state.sheets.size();
    const int partFiles = state.folder.GetFileCount() - filesBeforeClose;
    if (static_cast<std::size_t>(filesBeforeClose) < sheetCount ||
        static_cast<std::size_t>(partFiles) < sheetCount + 1) {
        return state.Fail(cannotWrite +
                          "the workbook library made its temporary files where their writes "
                          "are not checked");
    }
    // What the library made is read back, every sheet's rows and cells counted, before it
    // replaces anything: not only how its writes went.
    std::vector<XlsxSheetCounts> written;
    for (const XlsxSheetTally& sheet : state.sheets) {
        written.push_back(sheet.counts);
    }
    const std::string damage = CheckXlsxArchive(state.scratch, written);
    if (!damage.empty()) {
        return state.Fail(cannotWrite + "the workbook came out damaged: " + damage);
    }
    const host::ProduceFile produce = [&state](const std::string& temporary, std::string& reason) {
        return copyFile(state.scratch, temporary, reason);
    };
    std::string error;
    if (host::WriteWholeFileWith(state.path, produce, error) != kSuccess) {
        return state.Fail(error);
    }
    return true;
}

const std::string& XlsxWorkbook::GetErrorText() const
{
    return mState->error;
}

std::size_t XlsxWorkbook::GetReplacedCharacterCount() const
{
    return mState->replacedCharacters;
}
