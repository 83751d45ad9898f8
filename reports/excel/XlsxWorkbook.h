#pragma once

#include "reports/excel/CellStyle.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// One ".xlsx" workbook written through libxlsxwriter; the only place that includes the
// library. It starts with no sheet; the first sheet added is the active one. Every value is
// written as a string; an empty text with a style makes a blank styled cell; each distinct
// style becomes one cell format.
//
// The workbook is written in the library's constant-memory mode: rows must come in order (a
// cell above the last row written is refused), and the library keeps the rows in temporary
// files instead of in memory. Those files, and the archive the library writes when the
// workbook is closed, are in a scratch folder of the workbook's own (XlsxScratchFolder), where
// every read and write of the library's temporary files is checked: a full disk there fails
// the workbook with the system's reason, and a workbook whose library made its files where they
// were not counted (so not checked) is refused at Close. The archive is then read back whole (every part
// inflated with its size and CRC checked, every XML part parsed to its end, each sheet holding
// the rows and cells it was given: see CheckXlsxArchive) and only then copied through the
// host's whole-file writer, which syncs it and gives it the target's name once it is complete.
// So a failure anywhere leaves no file of its own and an existing file at the target as it
// was, and the error names the file and the reason ("cannot write \"PATH\": No space left on
// device"). The first failure of any call is kept: later calls answer false at once and
// GetErrorText says what failed. A workbook destroyed without Close is discarded the same way.
class XlsxWorkbook {
public:
    explicit XlsxWorkbook(const std::string& path);
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    // Adds a sheet after the others and makes it the one WriteText writes into. Refused (false)
    // for an empty title, a title over 31 characters, one holding any of [ ] : * ? / \ or
    // starting or ending with an apostrophe, and one equal to another sheet's ignoring case.
    [[nodiscard]] bool AddSheet(const std::string& title);
    // Writes the text (UTF-8) as a string at a 1-based row and column of the last sheet added.
    [[nodiscard]] bool WriteText(std::int32_t row, std::int32_t column, const std::string& text,
                                 const CellStyle& style);
    // Writes the file and gives it the target's name. False when anything failed before or
    // while writing; nothing can be written after it.
    [[nodiscard]] bool Close();

    // What failed first, naming the file, sheet or cell; empty while nothing failed.
    const std::string& GetErrorText() const;
    // How many characters XML cannot hold the texts and titles given held: each written as
    // U+FFFD (XMLCharacters.h), so that every reader reads the workbook.
    std::size_t GetReplacedCharacterCount() const;

private:
    struct State;
    std::unique_ptr<State> mState;
};
