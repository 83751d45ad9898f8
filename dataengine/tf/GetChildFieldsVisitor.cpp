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
    if (!isTargetSet) {
        return kSkipChildren;
    }
    // Only the record named by the target's first step is entered (visitRecord): it is found by
    // its key, so the walk costs that record, not the set. The set's walk would end with the
    // record's stop, and otherwise its answer is not read.
    Record* record = recordSet->findRecord(mFirstStep);
    if (record == nullptr) {
        return kSkipChildren;
    }
    return record->accept(*this) == kStopWalk ? kStopWalk : kSkipChildren;
}

Visitor::VisitResult GetChildFieldsVisitor::visitRecord(Record* record)
{
    (void)AbstractFindFieldsVisitor::visitRecord(record);
    if (record == nullptr) {
        return kSkipChildren;
    }
    return record->getName() == mFirstStep ? kEnterChildren : kSkipChildren;
}

// Whether the paths below a node begin with the node's own path text and a slash: its step
// reads back from its text as the same single step.
static bool pathsBelowExtendItsPath(const FieldBase& node)
{
    const std::string& name = node.getStepName();
    if (name.empty() || name.find_first_of("/[]") != std::string::npos) {
        return false;
    }
    return !node.hasIndex() || node.getIndexText().find_first_of("/[]") == std::string::npos;
}

bool GetChildFieldsVisitor::isTarget(const FieldBase& node)
{
    if (&node != mLastParent) {
        mLastParent = &node;
        mLastParentIsTarget = node.getPathString() == mTargetPath;
    }
    return mLastParentIsTarget;
}

bool GetChildFieldsVisitor::mayHoldTargetChildren(const FieldBase& node) const
{
    if (!pathsBelowExtendItsPath(node)) {
        return true;
    }
    const std::string& path = node.getPathString();
    if (mTargetPath.compare(0, path.size(), path) != 0) {
        return false;
    }
    return mTargetPath.size() == path.size() || mTargetPath[path.size()] == '/';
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
    if (!isTarget(*parent)) {
        // A set off the way down to the target holds none of its children.
        return outcome == kEnterChildren && !mayHoldTargetChildren(*node) ? kSkipChildren : outcome;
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
