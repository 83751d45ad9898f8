#pragma once

#include "dataengine/tf/AbstractFindFieldsVisitor.h"

#include <string>

namespace TF {

// Collects the direct children of one field set or record (the target) over a walk of the data
// manager: it enters only the target's record set (or its managed counterpart) and the target's
// record, looks deeper until it reaches the target's children, collects them and does not enter
// them.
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

    std::string mTargetPath;
    std::string mRootName;
    std::string mFirstStep;
};

}  // namespace TF
