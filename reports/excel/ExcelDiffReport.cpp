#include "reports/excel/ExcelDiffReport.h"

#include "common/VLDocumentHelpers.h"
#include "config/IvlDataRecordSetContena.h"
#include "config/TemplateDefGlobals.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/RecordSort.h"
#include "dataengine/util/TraceLog.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "reports/excel/DiffReportContentSheet.h"
#include "reports/excel/DiffReportRecordSide.h"
#include "reports/excel/DiffReportTexts.h"
#include "reports/excel/StyledWorkbookWriter.h"

#include <vector>

// The records of a set in the order of the data file.

static bool fail(std::string text, std::string* errorText)
{
    (void)TraceLog::instance().write(kTraceLevelError, "Excel difference report: %s", text.c_str());
    if (errorText != nullptr) {
        *errorText = std::move(text);
    }
    return false;
}

bool WriteExcelDiffReport(const std::string& path, const std::string& recordSetName,
                          bool allRecords, std::string* errorText)
{
    const InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
    InterfacePtr<IvlDataRecordSetContena> sessionData(workspace, UseDefaultIID());
    TF::DataManager* manager = sessionData != nullptr ? sessionData->GetDataManager() : nullptr;
    if (manager == nullptr) {
        return fail("no session data", errorText);
    }
    const std::vector<TF::Record*> dataRecords = manager->getRecords(
        recordSetName, /*withManaged=*/false, kRecordsInDataOrder, std::string());
    if (dataRecords.empty()) {
        return fail("no record in the set \"" + recordSetName + "\"", errorText);
    }
    const std::vector<TF::Record*> documentRecords =
        manager->getRecords(TF::kManagedRecordSetPrefix + recordSetName, /*withManaged=*/true,
                            kRecordsInDataOrder, std::string());
    // The columns are found now; the rows are read one record at a time as they are written.
    // The comparison reads no exclusion of the document's values.
    DiffReportRecordSide data(dataRecords, /*markExcluded=*/true);
    DiffReportRecordSide document(documentRecords, /*markExcluded=*/false);
    const DiffReportTexts texts = LoadDiffReportTexts();
    const std::string templateField = TemplateDefGlobals::GetInstance()->GetTemplateDef();
    // The cells go to the workbook as they are made; no row is kept.
    std::string writeError;
    const bool written = WriteStreamedWorkbook(
        path,
        [&](DiffReportCellSink& sink) {
            return WriteDiffReportSheets(data, document, allRecords, texts, templateField, sink);
        },
        &writeError);
    if (!written) {
        return fail(writeError, errorText);
    }
    if (errorText != nullptr) {
        errorText->clear();
    }
    return true;
}
