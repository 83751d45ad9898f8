#pragma once

#include "dataengine/tf/AbstractFindFieldsVisitor.h"

#include <string>

namespace TF {

// Collects the direct children of one field set or record (the target) over a walk of the data
// manager: it enters only the target's record set (or its managed counterpart) and, found there
// by its key, the target's record, looks deeper until it reaches the target's children, collects
// them and does not enter them.
class GetChildFieldsVisitor : public AbstractFindFieldsVisitor {
public:
    explicit GetChildFieldsVisitor(const FieldBase* target);
    ~GetChildFieldsVisitor() override;

    VisitResult visitRecordSet(RecordSet* recordSet) override;
    VisitResult visitRecord(Record* record) override;
    VisitResult visitFieldSet(FieldSet* fieldSet) override;
    VisitResult visitField(Field* field) override;

private:
    VisitResult visitNode(FieldBase* node, VisitResult outcome);
    // Whether the node's path is the target's; the answer for the last node asked is kept, as
    // the children of one set are visited one after another.
    bool isTarget(const FieldBase& node);
    // Whether the node is the target or may hold it (its path leads there, or cannot be told).
    bool mayHoldTargetChildren(const FieldBase& node) const;

    std::string mTargetPath;
    std::string mRootName;
    std::string mFirstStep;
    const FieldBase* mLastParent = nullptr;
    bool mLastParentIsTarget = false;
};

}  // namespace TF
