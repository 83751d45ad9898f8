#pragma once

#include "reports/package/ReportRowBuilder.h"
#include "reports/rpt/ReportOutput.h"

#include <string>
#include <vector>

// The CSV table's rows (ReportCSV.h) straight from the report's walk: each element the walk hands
// out goes to a row builder as the XML report's element of that tag, with the attributes the
// rows are made of as a reader would read them back from the report (attributeValueAsRead), in
// one pass, since the walk hands out the format definition before the records. So the rows are
// those a reader of the report written with the same options makes of it (the tests hold one),
// without the report being written and read again. Each row goes to the sink (borrowed) as its record ends;
// once the sink refused one, no more are handed out.
class CSVReportOutput : public rpt::ReportOutput {
public:
    explicit CSVReportOutput(const ReportRowSink& sink)
        : mBuilder(ReportRowPass::kHeaderThenRecords, sink, mColumnIds)
    {}

    bool hasSinkFailed() const { return mBuilder.hasSinkFailed(); }
    const std::string& sinkReason() const { return mBuilder.sinkReason(); }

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
    void pages(const rpt::PageInfo& pageInfo) override;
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
    // An element with none of the attributes the rows are made of.
    void start(const char* tag);
    void end();

    std::vector<std::string> mColumnIds;
    ReportRowBuilder mBuilder;
};
