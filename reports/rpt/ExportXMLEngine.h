#pragma once

#include "reports/rpt/Engine.h"

namespace rpt {

class EngineContena;
class Exporter;
class OutputFileProvider;

// The engine of the XML report: walks the container's data with the report's visitor, which
// writes every line through the engine to the exporter. Borrows the container and the exporter.
// Lines go only to an OutputFileProvider, each as it is made; with any other exporter they are
// dropped (-1).
class ExportXMLEngine : public ExportEngine {
public:
    ExportXMLEngine(EngineContena* contena, Exporter* exporter);

    std::int32_t prepare() override { return 0; }
    std::int32_t execute() override;
    std::int32_t finish() override { return 0; }
    ExportEngineContena* getExportContena() const override;
    std::int32_t writeLine(const std::string& text) override;
    std::int32_t writeText(const std::string& text) override;

private:
    EngineContena* mContena;
    OutputFileProvider* mFile;
};

}  // namespace rpt
