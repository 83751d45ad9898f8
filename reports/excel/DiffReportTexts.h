#pragma once

#include <string>

// The translated texts (UTF-8) that the Excel difference report writes: column headers, sheet
// titles and the legend of the description sheet. LoadDiffReportTexts fills them from the
// session's string tables; tests and tools may fill them by hand.
struct DiffReportTexts {
    std::string idColumn;
    std::string nameColumn;
    // Appended to a field's name when the name equals another header ("ID" + " (field)").
    std::string fieldColumnSuffix;
    std::string descriptionSheetTitle;
    std::string contentSheetTitle;
    std::string colorTitle;
    std::string colorHeader;
    std::string meaningHeader;
    std::string equalMessage;
    std::string differentMessage;
    std::string dataOnlyMessage;
    std::string documentOnlyMessage;
    std::string excludedMessage;
    std::string dataTitle;
    std::string dataMessage;
};

// Every text translated for the session's locale (a key without translation stays the key).
DiffReportTexts LoadDiffReportTexts();
