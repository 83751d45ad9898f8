#pragma once

#include "dataengine/tf/IgnoreStatusText.h"
#include "dataengine/tf/Visitor.h"

#include <string>

namespace TF {

// Collects the ignore-status text of a tree for the document: run on a data manager, it lists
// in walk order the records, field sets and fields of every record set (custom ones included)
// that carry their own ignore or ignore-paste mark. Format definitions and the sale header are
// not entered. A null node is entered (records, field sets) or passed over (fields).
class GetIgnoreDataVisitor : public Visitor {
public:
    VisitResult visitDataManager(DataManager* manager) override;
    VisitResult visitRecordSet(RecordSet* recordSet) override;
    VisitResult visitRecord(Record* record) override;
    VisitResult visitFieldSet(FieldSet* fieldSet) override;
    VisitResult visitField(Field* field) override;
    VisitResult visitFormatDef(FormatDef* formatDef) override;
    VisitResult visitFormatInfo(FormatInfo* formatInfo) override;
    VisitResult visitFormatSet(FormatSet* formatSet) override;
    VisitResult visitFormat(Format* format) override;
    VisitResult visitSaleHeader(SaleHeader* saleHeader) override;

    // The text of what was collected, in the written form of the ".ign" file.
    std::string getIgnoreText() const { return mText.getText(); }
    // Whether any node carried a mark of its own.
    bool foundMarks() const { return !mText.isEmpty(); }

private:
    IgnoreStatusText mText;
};

}  // namespace TF
