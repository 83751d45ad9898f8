#pragma once

#include "dataengine/tf/AbstractFindFieldsVisitor.h"

#include <set>
#include <string>
#include <vector>

namespace TF {

// Collects the fields and field sets whose full path text is one of the given texts. Field sets
// are entered whether they match or not.
class FindNestFieldsVisitor : public AbstractFindFieldsVisitor {
public:
    explicit FindNestFieldsVisitor(const std::vector<std::string>& pathTexts);
    ~FindNestFieldsVisitor() override;

    VisitResult visitFieldSet(FieldSet* fieldSet) override;
    VisitResult visitField(Field* field) override;

    const std::vector<std::string>& getPathTexts() const { return mPathTexts; }

private:
    VisitResult visitNode(FieldBase* node, VisitResult outcome);

    std::vector<std::string> mPathTexts;
    std::set<std::string> mPathSet;
};

}  // namespace TF
