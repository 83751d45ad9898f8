/*
 * Answers each node kind of a walk with how far to go on. The data side (data manager, record
 * sets, records, field sets, fields, sale header) ends the level. Format definitions and format
 * sets are entered. Format infos and formats are tested against the path, and the match is kept in
 * mFormat for getFormat.
 */
#include "dataengine/tf/visitor/FindFormatVisitor.h"

#include "dataengine/tf/Format.h"
#include "dataengine/tf/FormatInfo.h"

namespace TF {
namespace visitor {

FindFormatVisitor::FindFormatVisitor(const TXPATH& path) : mPath(path) {}

FindFormatVisitor::~FindFormatVisitor() = default;

Visitor::VisitResult FindFormatVisitor::visitDataManager(DataManager* /*manager*/)
{
    return kStopLevel;
}

Visitor::VisitResult FindFormatVisitor::visitRecordSet(RecordSet* /*recordSet*/)
{
    return kStopLevel;
}

Visitor::VisitResult FindFormatVisitor::visitRecord(Record* /*record*/)
{
    return kStopLevel;
}

Visitor::VisitResult FindFormatVisitor::visitFieldSet(FieldSet* /*fieldSet*/)
{
    return kStopLevel;
}

Visitor::VisitResult FindFormatVisitor::visitField(Field* /*field*/)
{
    return kStopLevel;
}

Visitor::VisitResult FindFormatVisitor::visitFormatDef(FormatDef* /*formatDef*/)
{
    return kEnterChildren;
}

Visitor::VisitResult FindFormatVisitor::visitFormatInfo(FormatInfo* formatInfo)
{
    // Only the info whose id equals the path's root is entered; every other info's subtree is
    // skipped unseen.
    if (formatInfo != nullptr && formatInfo->getId() == mPath.getRoot()) {
        return kEnterChildren;
    }
    return kSkipChildren;
}

Visitor::VisitResult FindFormatVisitor::visitFormatSet(FormatSet* /*formatSet*/)
{
    return kEnterChildren;
}

Visitor::VisitResult FindFormatVisitor::visitFormat(Format* format)
{
    if (format != nullptr && format->getPathString() == mPath.getText()) {
        mFormat = format;
        // Ends the whole walk, so the first match found is the one left in mFormat.
        return kStopWalk;
    }
    return kSkipChildren;
}

Visitor::VisitResult FindFormatVisitor::visitSaleHeader(SaleHeader* /*saleHeader*/)
{
    return kStopLevel;
}

}  // namespace visitor
}  // namespace TF
