#pragma once

#include "reports/rpt/ReportOutput.h"

#include <string>

namespace rpt {

class ExportAdapter;

// The XML report as text: each element the walk hands out written as one line (ReportLines.h)
// through the engine's adapter (borrowed), as it comes. A property's line is made in a buffer
// kept from line to line.
class XMLReportOutput : public ReportOutput {
public:
    XMLReportOutput(ExportAdapter& writer, bool withDifferenceStates)
        : mWriter(writer), mWithDifferenceStates(withDifferenceStates)
    {}

    void startEdition() override;
    void endEdition() override;
    void startFormatDef() override;
    void endFormatDef() override;
    void startForm(const TF::FormatBase& form) override;
    void endForm() override;
    void startFormatSet(const TF::FormatSet& set) override;
    void endFormatSet() override;
    void format(const TF::Format& format) override;
    void startSaleHeader() override;
    void endSaleHeader() override;
    void pages(const PageInfo& pageInfo) override;
    void startRecordSet(const TF::RecordSet& recordSet) override;
    void endRecordSet() override;
    void startRecord(const TF::Record& record) override;
    void endRecord() override;
    void itemSize(const NRealRect& bounds) override;
    void startFieldSet(const TF::FieldSet& fieldSet) override;
    void endFieldSet() override;
    void field(const TF::Field& field, const std::string& documentText,
               std::uint32_t flags) override;

private:
    void writeLine(const std::string& text);

    ExportAdapter& mWriter;
    bool mWithDifferenceStates;
    std::string mLine;
};

}  // namespace rpt
