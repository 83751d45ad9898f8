/*
 * Fills DiffReportTexts by turning each fixed string key into its text for the session's locale
 * through PMString, taking every result as UTF-8.
 */
#include "reports/excel/DiffReportTexts.h"

#include "host/core/strings/PMString.h"

static std::string translate(const char* key)
{
    // Each call builds a temporary PMString from the key with kTranslateDuringCall and returns its
    // UTF-8 text by value, so nothing of the PMString outlives the call.
    return PMString(key, PMString::kTranslateDuringCall).GetUTF8String();
}

DiffReportTexts LoadDiffReportTexts()
{
    DiffReportTexts texts;
    // Every field has its own key. A key that does not match the string tables shows up in the
    // report as the key itself, as the header says.
    texts.idColumn = translate("0x3b7c00kVLCsvIDColumnNameKey");
    texts.nameColumn = translate("0x3b7c00kVLCsvNameColumnNameKey");
    texts.fieldColumnSuffix = translate("0x3b7c00kVLDiffReportFieldColumnSuffixKey");
    texts.descriptionSheetTitle = translate("0x3b7c00kVLDiffReportDescriptionSheetNameKey");
    texts.contentSheetTitle = translate("0x3b7c00kVLDiffReportContentSheetNameKey");
    texts.colorTitle = translate("0x3b7c00kVLDiffReportDescriptionColorTitleNameKey");
    texts.colorHeader = translate("0x3b7c00kVLDiffReportDescriptionColorHeaderNameKey");
    texts.meaningHeader = translate("0x3b7c00kVLDiffReportDescriptionMeaningHeaderNameKey");
    texts.equalMessage = translate("0x3b7c00kVLDiffReportDescriptionEqualMessageKey");
    texts.differentMessage = translate("0x3b7c00kVLDiffReportDescriptionDiffMessageKey");
    texts.dataOnlyMessage = translate("0x3b7c00kVLDiffReportDescriptionDataOnlyMessageKey");
    texts.documentOnlyMessage = translate("0x3b7c00kVLDiffReportDescriptionDocumentOnlyMessageKey");
    texts.excludedMessage = translate("0x3b7c00kVLDiffReportDescriptionIgnoreMessageKey");
    texts.dataTitle = translate("0x3b7c00kVLDiffReportDescriptionDataTitleNameKey");
    texts.dataMessage = translate("0x3b7c00kVLDiffReportDescriptionDataMessageKey");
    return texts;
}
