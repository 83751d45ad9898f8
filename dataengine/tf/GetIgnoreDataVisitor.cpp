/*
 * Walks a data manager's record sets and hands each record, field set and field to the
 * ignore-status text, which keeps only nodes with a mark of their own; format definitions and the
 * sale header end their level.
 */
#include "dataengine/tf/GetIgnoreDataVisitor.h"

#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/Record.h"

namespace TF {

Visitor::VisitResult GetIgnoreDataVisitor::visitDataManager(DataManager* /*manager*/)
{
    return kEnterChildren;
}

Visitor::VisitResult GetIgnoreDataVisitor::visitRecordSet(RecordSet* /*recordSet*/)
{
    return kEnterChildren;
}

Visitor::VisitResult GetIgnoreDataVisitor::visitRecord(Record* record)
{
    // A record or field set is listed before it is entered, so its marked descendants follow it in
    // the text.
    mText.add(record);
    return kEnterChildren;
}

Visitor::VisitResult GetIgnoreDataVisitor::visitFieldSet(FieldSet* fieldSet)
{
    mText.add(fieldSet);
    return kEnterChildren;
}

Visitor::VisitResult GetIgnoreDataVisitor::visitField(Field* field)
{
    mText.add(field);
    // A field's subtree is not walked, since only the field's own marks count.
    return kSkipChildren;
}

Visitor::VisitResult GetIgnoreDataVisitor::visitFormatDef(FormatDef* /*formatDef*/)
{
    return kStopLevel;
}

Visitor::VisitResult GetIgnoreDataVisitor::visitFormatInfo(FormatInfo* /*formatInfo*/)
{
    return kStopLevel;
}

Visitor::VisitResult GetIgnoreDataVisitor::visitFormatSet(FormatSet* /*formatSet*/)
{
    return kStopLevel;
}

Visitor::VisitResult GetIgnoreDataVisitor::visitFormat(Format* /*format*/)
{
    return kStopLevel;
}

Visitor::VisitResult GetIgnoreDataVisitor::visitSaleHeader(SaleHeader* /*saleHeader*/)
{
    return kStopLevel;
}

}  // namespace TF
