#pragma once

#include "dataengine/tf/TXPATH.h"
#include "dataengine/tf/Visitor.h"

namespace TF {
namespace visitor {

// Finds the field entry of a format definition whose path text is the searched path: it enters
// the form whose id is the path's root and every field set, and stops at the first match. Run on
// a format definition (its accept); the data manager, record sets and records end the walk at
// once, so a walk of the data manager finds nothing.
class FindFormatVisitor : public Visitor {
public:
    explicit FindFormatVisitor(const TXPATH& path);
    ~FindFormatVisitor() override;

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

    // The entry found by the last walk, or null.
    Format* getFormat() const { return mFormat; }

private:
    TXPATH mPath;
    Format* mFormat = nullptr;
};

}  // namespace visitor
}  // namespace TF
