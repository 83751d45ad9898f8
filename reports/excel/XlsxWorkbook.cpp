#include "reports/excel/XlsxWorkbook.h"

#include "reports/excel/DiffReportCell.h"
#include "reports/excel/XlsxArchiveCheck.h"

#include "host/core/files/WholeFile.h"

#include <xlsxwriter.h>

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

struct XlsxWorkbook::State {
    std::string path;
    // The system's temporary folder (the run's scratch folder under the runner), where the
    // library keeps the rows of its sheets while they are written.
    std::string scratchFolder;
    // The archive the library writes at close, in the scratch folder; read back and copied to
    // the host's writer, then removed. Empty when it could not be made.
    std::string scratch;
    lxw_workbook* workbook = nullptr;
    lxw_worksheet* sheet = nullptr;
    std::string sheetTitle;
    std::map<CellStyle, lxw_format*> formats;
    // The style of the last format found or made, and that format (null before the first).
    CellStyle lastStyle;
    lxw_format* lastFormat = nullptr;
    std::string error;

    explicit State(const std::string& target) : path(target) {}

    bool Fail(std::string text)
    {
        if (error.empty()) {
            error = std::move(text);
        }
        return false;
    }
    bool FailWith(const std::string& what, lxw_error code)
    {
        return Fail(what + ": " + lxw_strerror(code));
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

// A new empty file of a name no other file has, in `folder`; empty when none can be made.
static std::string makeScratchFile(const std::string& folder)
{
    std::string pattern = folder + "/report-XXXXXX.xlsx";
    const int descriptor = mkstemps(pattern.data(), 5);
    if (descriptor < 0) {
        return {};
    }
    (void)close(descriptor);
    return pattern;
}

XlsxWorkbook::XlsxWorkbook(const std::string& path) : mState(std::make_unique<State>(path))
{
    State& state = *mState;
    std::error_code ignored;
    state.scratchFolder = std::filesystem::temp_directory_path(ignored).string();
    if (state.scratchFolder.empty()) {
        state.scratchFolder = "/tmp";
    }
    state.scratch = makeScratchFile(state.scratchFolder);
    if (state.scratch.empty()) {
        state.Fail("cannot write \"" + path + "\": no scratch file in \"" + state.scratchFolder +
                   "\": " + std::strerror(errno));
        return;
    }
    // Rows go in order, so the library writes each row out as the next one starts instead of
    // keeping every cell until the end: its memory does not grow with the report.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = state.scratchFolder.data();
    state.workbook = workbook_new_opt(state.scratch.c_str(), &options);
    if (state.workbook == nullptr) {
        state.Fail("cannot make a workbook for \"" + path + "\"");
    }
}

XlsxWorkbook::~XlsxWorkbook()
{
    // workbook_close is the library's only way to free a workbook; the file it writes then is
    // not wanted.
    if (mState->workbook != nullptr) {
        (void)workbook_close(mState->workbook);
    }
    if (!mState->scratch.empty()) {
        (void)unlink(mState->scratch.c_str());
    }
}

bool XlsxWorkbook::AddSheet(const std::string& title)
{
    State& state = *mState;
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
        return state.Fail("cannot add the sheet \"" + title + "\"");
    }
    state.sheet = sheet;
    state.sheetTitle = title;
    return true;
}

bool XlsxWorkbook::WriteText(std::int32_t row, std::int32_t column, const std::string& text,
                             const CellStyle& style)
{
    State& state = *mState;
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
        return state.FailWith(where(), result);
    }
    return true;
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

bool XlsxWorkbook::Close()
{
    State& state = *mState;
    if (state.workbook == nullptr) {
        return state.Fail("\"" + state.path + "\" is closed");
    }
    lxw_workbook* const workbook = state.workbook;
    state.workbook = nullptr;
    errno = 0;
    const lxw_error result = workbook_close(workbook);
    if (!state.error.empty()) {
        return false;
    }
    const std::string cannotWrite = "cannot write \"" + state.path + "\": ";
    if (result != LXW_NO_ERROR) {
        std::string reason = lxw_strerror(result);
        if (result == LXW_ERROR_CREATING_XLSX_FILE && errno != 0) {
            reason += std::string(" (") + std::strerror(errno) + ")";
        }
        return state.Fail(cannotWrite + reason);
    }
    // The library does not check every write of its own temporary files: the finished archive
    // is read back whole before it replaces anything.
    const std::string damage = CheckXlsxArchive(state.scratch);
    if (!damage.empty()) {
        return state.Fail(cannotWrite + "the workbook came out damaged (" + damage +
                          "); the disk may be full");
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
