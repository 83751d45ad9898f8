/*
 * Runs the XML report. execute takes the difference-state switch from the container's option word,
 * builds the XML output over this engine and walks the report through it. Lines reach the exporter
 * only through the provider found at construction.
 */
#include "reports/rpt/ExportXMLEngine.h"

#include "reports/rpt/EngineContena.h"
#include "reports/rpt/Exporter.h"
#include "reports/rpt/ManagedTraceVisitor.h"
#include "reports/rpt/ReportOptions.h"
#include "reports/rpt/XMLReportOutput.h"

namespace rpt {

// dynamic_cast gives null for an exporter that is not an OutputFileProvider, and writeLine and
// writeText then answer -1.
ExportXMLEngine::ExportXMLEngine(EngineContena* contena, Exporter* exporter)
    : mContena(contena), mFile(dynamic_cast<OutputFileProvider*>(exporter))
{}

std::int32_t ExportXMLEngine::execute()
{
    // Without an export container nothing is written, yet execute still returns 0, so run goes on
    // to finish.
    if (ExportEngineContena* contena = getExportContena()) {
        const ReportSwitches switches = ReportSwitches::fromOptions(contena->getOptions());
        XMLReportOutput output(*this, switches.differenceStates);
        WalkReport(*contena, output);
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
