#include "reports/rpt/ExportXMLEngine.h"

#include "dataengine/tf/DataManager.h"
#include "reports/rpt/EngineContena.h"
#include "reports/rpt/Exporter.h"
#include "reports/rpt/ManagedTraceVisitor.h"
#include "reports/rpt/ReportOptions.h"

namespace rpt {

ExportXMLEngine::ExportXMLEngine(EngineContena* contena, Exporter* exporter)
    : mContena(contena), mFile(dynamic_cast<OutputFileProvider*>(exporter))
{}

std::int32_t ExportXMLEngine::execute()
{
    ExportEngineContena* contena = getExportContena();
    if (!contena) {
        return 0;
    }
    // The page model is read from the document only for a report that writes it.
    const ReportSwitches switches = ReportSwitches::fromOptions(contena->getOptions());
    ManagedTraceVisitor visitor(*this, switches.pages ? contena->getPageInfo() : nullptr, switches);
    if (TF::DataManager* manager = contena->getDataManager()) {
        manager->accept(visitor);
    }
    return 0;
}

ExportEngineContena* ExportXMLEngine::getExportContena() const
{
    return dynamic_cast<ExportEngineContena*>(mContena);
}

std::int32_t ExportXMLEngine::writeLine(const std::string& text)
{
    return mFile != nullptr && mFile->writeLine(text) ? 0 : -1;
}

std::int32_t ExportXMLEngine::writeText(const std::string& text)
{
    return mFile != nullptr && mFile->writeText(text) ? 0 : -1;
}

}  // namespace rpt
