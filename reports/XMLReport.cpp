#include "reports/XMLReport.h"

#include "binding/VLDocumentHelpers.h"
#include "config/IvlDataRecordSetContena.h"
#include "host/core/InterfacePtr.h"
#include "reports/package/VLOutputPackageSettings.h"
#include "reports/rpt/ExportXMLEngine.h"
#include "reports/rpt/Exporter.h"
#include "reports/rpt/IDEngineContena.h"

#include <cstdio>

std::int32_t WriteXMLReport(const VLOutputPackageSettings& settings, const std::string& path)
{
    InterfacePtr<IvlDataRecordSetContena> data(QuerySessionWorkspace(), UseDefaultIID());
    rpt::IDEngineContena contena(data ? data->GetDataManager() : nullptr, settings.reportOptions);
    rpt::OutputFileProvider file(path);
    if (!file.open()) {
        return 1;
    }
    rpt::ExportXMLEngine engine(&contena, &file);
    const std::int32_t result = engine.run();
    if (!file.close()) {
        std::remove(path.c_str());
        return 1;
    }
    return result;
}
