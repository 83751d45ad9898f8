#include "dataengine/tf/GetChildFieldsVisitor.h"

#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"

namespace TF {

GetChildFieldsVisitor::GetChildFieldsVisitor(const FieldBase* target)
{
    if (target != nullptr) {
        const TXPATH path = target->getPath();
        mTargetPath = path.getText();
        mRootName = path.getRoot();
        mFirstStep = path.getFirstNode().getText();
    }
}

GetChildFieldsVisitor::~GetChildFieldsVisitor() = default;

Visitor::VisitResult GetChildFieldsVisitor::visitRecordSet(RecordSet* recordSet)
{
    (void)AbstractFindFieldsVisitor::visitRecordSet(recordSet);
    if (recordSet == nullptr) {
        return kSkipChildren;
    }
    const std::string& name = recordSet->getName();
    const bool isTargetSet = name == mRootName || name == kManagedRecordSetPrefix + mRootName;
    return isTargetSet ? kEnterChildren : kSkipChildren;
}

Visitor::VisitResult GetChildFieldsVisitor::visitRecord(Record* record)
{
    (void)AbstractFindFieldsVisitor::visitRecord(record);
    if (record == nullptr) {
        return kSkipChildren;
    }
    return record->getName() == mFirstStep ? kEnterChildren : kSkipChildren;
}

Visitor::VisitResult GetChildFieldsVisitor::visitNode(FieldBase* node, VisitResult outcome)
{
    const FieldBase* parent = node->getParentField();
    if (parent == nullptr) {
        return outcome;
    }
    if (!hasFormat(*node)) {
        return kSkipChildren;
    }
    if (parent->getPathString() != mTargetPath) {
        return outcome;
    }
    collect(node);
    return kSkipChildren;
}

Visitor::VisitResult GetChildFieldsVisitor::visitFieldSet(FieldSet* fieldSet)
{
    return fieldSet == nullptr ? kEnterChildren : visitNode(fieldSet, kEnterChildren);
}

Visitor::VisitResult GetChildFieldsVisitor::visitField(Field* field)
{
    return field == nullptr ? kSkipChildren : visitNode(field, kSkipChildren);
}

}  // namespace TF
