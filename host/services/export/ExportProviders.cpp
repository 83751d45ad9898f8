/*
 * Export providers for PDF and JPEG, plus one that always fails, built from one template whose
 * kind picks the format it claims, the writer and the name. Each export fills an ExportRecord with
 * format, path, target and flags, then runs the writer or notes why not. Failures are reported as
 * host file problems, except from the failing kind. The record then goes to the execution context
 * session's export log.
 */
#include "host/core/files/IDFile.h"
#include "host/core/files/WholeFile.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/services/CServiceProvider.h"
#include "host/core/session/ISession.h"
#include "host/core/strings/PMString.h"
#include "host/services/export/DocumentExport.h"
#include "host/services/export/IExportLog.h"
#include "host/services/export/IExportProvider.h"

namespace host {

namespace {

// The export formats, by the names callers ask for.
constexpr const char* kPDFFormat = "Adobe PDF";
constexpr const char* kJPEGFormat = "JPEG";

// With no session log the record is dropped without notice.
void RecordExport(ExportRecord record)
{
    InterfacePtr<IExportLog> log(GetExecutionContextSession(), UseDefaultIID());
    if (log) {
        log->Record(record);
    }
}

enum class ExportKind { kPDF, kJPEG, kFailing };

// One provider per kind: PDF and JPEG export their own format; the failing one claims every
// format of a document and writes nothing.
template <ExportKind kKind>
class DocumentExportProvider final : public CPMUnknown<IExportProvider> {
public:
    explicit DocumentExportProvider(IPMUnknown* boss) : CPMUnknown<IExportProvider>(boss) {}

    // A null document is refused by every kind. Formats must match the UTF-8 name exactly, so
    // "adobe pdf" is not PDF. The failing kind claims any format.
    bool16 CanExportThisFormat(IDocument* document, IPMUnknown* /*target*/,
                               const PMString& format) override
    {
        if (!document) {
            return kFalse;
        }
        switch (kKind) {
        case ExportKind::kPDF:
            return format.GetUTF8String() == kPDFFormat ? kTrue : kFalse;
        case ExportKind::kJPEG:
            return format.GetUTF8String() == kJPEGFormat ? kTrue : kFalse;
        case ExportKind::kFailing:
            return kTrue;
        }
        return kFalse;
    }

    ErrorCode ExportToFile(const IDFile& file, IDocument* document, IPMUnknown* target,
                           const PMString& format, int32 uiFlags) override
    {
        ExportRecord record;
        record.mFormat = format.GetUTF8String();
        record.mPath = file.GetPOSIXPath();
        record.mHasTarget = target != nullptr;
        record.mUIFlags = uiFlags;
        // Checked again here, so a call for an unclaimed format records the reason and writes
        // nothing.
        if (!CanExportThisFormat(document, target, format)) {
            record.mError = "cannot export this format";
        } else {
            switch (kKind) {
            case ExportKind::kPDF:
                record.mResult = WriteDocumentPDF(document, record.mPath, record.mError);
                break;
            case ExportKind::kJPEG:
                record.mResult = WriteDocumentJPEG(document, record.mPath, record.mError);
                break;
            case ExportKind::kFailing:
                record.mError = "the test face's failing provider";
                break;
            }
        }
        record.mProvider = ProviderName();
        // No dialog is shown for a failed export: the host's problems say what and why.
        if (record.mResult != kSuccess && kKind != ExportKind::kFailing) {
            ReportFileProblem(record.mError);
        }
        RecordExport(record);
        return record.mResult;
    }

private:
    static const char* ProviderName()
    {
        switch (kKind) {
        case ExportKind::kPDF:
            return "PDF export";
        case ExportKind::kJPEG:
            return "JPEG export";
        case ExportKind::kFailing:
            return "failing export";
        }
        return "";
    }
};

using PDFExportProvider = DocumentExportProvider<ExportKind::kPDF>;
using JPEGExportProvider = DocumentExportProvider<ExportKind::kJPEG>;
using FailingExportProvider = DocumentExportProvider<ExportKind::kFailing>;

class ExportServiceProvider final : public CServiceProvider {
public:
    explicit ExportServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
    // PDF and JPEG providers register under the export provider service.
    ServiceID GetServiceID() override { return kExportProviderService; }
};

// A provider that offers no service of its own: the registry keeps it under no service ID
// until the test face adds it for one.
class DormantServiceProvider final : public CServiceProvider {
public:
    explicit DormantServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
    ServiceID GetServiceID() override { return ServiceID(); }
    bool16 HasMultipleIDs() const override { return kTrue; }
    void GetServiceIDs(std::vector<ServiceID>& /*serviceIDs*/) override {}
};

}  // namespace

// These macros tie each class to the implementation ID that the resources place on its boss.
HOST_REGISTER_IMPLEMENTATION(PDFExportProvider, kPDFExportProviderImpl);
HOST_REGISTER_IMPLEMENTATION(JPEGExportProvider, kJPEGExportProviderImpl);
HOST_REGISTER_IMPLEMENTATION(FailingExportProvider, kFailingExportProviderImpl);
HOST_REGISTER_IMPLEMENTATION(ExportServiceProvider, kExportServiceProviderImpl);
HOST_REGISTER_IMPLEMENTATION(DormantServiceProvider, kDormantServiceProviderImpl);

}  // namespace host
