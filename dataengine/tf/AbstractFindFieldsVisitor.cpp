/*
 * Keeps the context nodes of a visitor walk and the collected fields, de-duplicated by step text.
 * Subclasses call hasFormat and collect from their field visits.
 */
#include "dataengine/tf/AbstractFindFieldsVisitor.h"

#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/FieldBase.h"

namespace TF {

Visitor::VisitResult AbstractFindFieldsVisitor::visitDataManager(DataManager* manager)
{
    // The manager is remembered only when the walk passes through it. hasFormat depends on this,
    // so a walk that starts lower down filters nothing.
    mDataManager = manager;
    return kEnterChildren;
}

Visitor::VisitResult AbstractFindFieldsVisitor::visitRecordSet(RecordSet* recordSet)
{
    mRecordSet = recordSet;
    return kEnterChildren;
}

Visitor::VisitResult AbstractFindFieldsVisitor::visitRecord(Record* record)
{
    mRecord = record;
    return kEnterChildren;
}

Visitor::VisitResult AbstractFindFieldsVisitor::visitFormatDef(FormatDef* /*formatDef*/)
{
    // Stopping here keeps format definitions, format sets, formats and the sale header out of the
    // collected fields.
    return kStopLevel;
}

Visitor::VisitResult AbstractFindFieldsVisitor::visitFormatInfo(FormatInfo* /*formatInfo*/)
{
    return kStopLevel;
}

Visitor::VisitResult AbstractFindFieldsVisitor::visitFormatSet(FormatSet* /*formatSet*/)
{
    return kStopLevel;
}

Visitor::VisitResult AbstractFindFieldsVisitor::visitFormat(Format* /*format*/)
{
    return kStopLevel;
}

Visitor::VisitResult AbstractFindFieldsVisitor::visitSaleHeader(SaleHeader* /*saleHeader*/)
{
    return kStopLevel;
}

std::vector<FieldBase*> AbstractFindFieldsVisitor::getFields() const
{
    return mFields;
}

bool AbstractFindFieldsVisitor::hasFormat(const FieldBase& node) const
{
    // A null manager lets every node pass.
    return mDataManager == nullptr || mDataManager->getFormat(&node) != nullptr;
}

void AbstractFindFieldsVisitor::collect(FieldBase* node)
{
    // Keyed by step text, not by pointer: the second record's field of the same step text is
    // dropped, even though it is a different node.
    if (mSeen.insert(node->getStepText()).second) {
        mFields.push_back(node);
    }
}

}  // namespace TF
