#pragma once

#include "reports/rpt/ReportOptions.h"
#include "reports/rpt/TraceVisitor.h"

#include <string>

#include "dataengine/tf/TXPATH.h"

namespace TF {
class FieldBase;
}  // namespace TF

namespace rpt {

class PageInfo;

// Hands out the XML report's elements while it walks the session's data: the format definition, the sale
// information, the page model (with the pages switch), and the records of every record set the
// data file holds that have a counterpart in the document (the managed record set
// "_!_MANAGED_!_" + the set's name), with their field sets and fields: those without a
// counterpart only with the all-data switch. Every visit walks its own children and answers
// kSkipChildren; a record set whose walk the container cancels answers kStopWalk. The page
// model is borrowed (null: no page lines); the data manager is the one whose walk calls
// visitDataManager.
class ManagedTraceVisitor : public TraceVisitor {
public:
    ManagedTraceVisitor(ReportOutput& output, ExportEngineContena* contena, PageInfo* pageInfo,
                        ReportSwitches switches)
        : TraceVisitor(output, contena), mPageInfo(pageInfo), mSwitches(switches)
    {}

    VisitResult visitDataManager(TF::DataManager* manager) override;
    VisitResult visitRecordSet(TF::RecordSet* recordSet) override;
    VisitResult visitRecord(TF::Record* record) override;
    VisitResult visitFieldSet(TF::FieldSet* fieldSet) override;
    VisitResult visitField(TF::Field* field) override;
    VisitResult visitFormatDef(TF::FormatDef* formatDef) override;
    VisitResult visitFormatInfo(TF::FormatInfo* formatInfo) override;
    VisitResult visitFormatSet(TF::FormatSet* formatSet) override;
    VisitResult visitFormat(TF::Format* format) override;
    VisitResult visitSaleHeader(TF::SaleHeader* saleHeader) override;

private:
    // Whether the walk compares with the document (a data manager and a current record set).
    bool looksForCounterparts() const { return mDataManager && mRecordSet; }
    // The node's path with the managed record set as its root.
    static TF::TXPATH counterpartPath(const TF::FieldBase& node);
    // The same for a field, from the last field's path when the two share their parent;
    // valid until the next call.
    TF::TXPATH& fieldCounterpartPath(const TF::FieldBase& field);
    // The node at the same path in the managed record set; null when there is none.
    TF::FieldBase* findCounterpart(const TF::FieldBase& node) const;
    bool writesPages() const { return mSwitches.pages && mPageInfo; }

    TF::DataManager* mDataManager = nullptr;
    TF::RecordSet* mRecordSet = nullptr;
    TF::Record* mRecord = nullptr;
    TF::FieldSet* mFieldSet = nullptr;
    // The parent of the last field whose path was made.
    const TF::FieldBase* mPathParent = nullptr;
    // The path fieldCounterpartPath answers: the last field's.
    TF::TXPATH mFieldPath;
    PageInfo* mPageInfo;
    ReportSwitches mSwitches;
};

// Walks the container's data with the report's visitor, the switches taken from the container's
// option word, handing every element to `output`. The page model is read from the document
// only when the pages switch is on.
void WalkReport(ExportEngineContena& contena, ReportOutput& output);

}  // namespace rpt
