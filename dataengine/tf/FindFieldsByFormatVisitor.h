#pragma once

#include "dataengine/tf/AbstractFindFieldsVisitor.h"

#include <set>
#include <string>
#include <vector>

namespace TF {

class FormatBase;

// Collects the fields and field sets whose name is the id of one of the given field entries
// (entries that are not fields are skipped). Field sets are entered whether they match or not,
// so matching nodes nested in other sets are found too.
class FindFieldsByFormatVisitor : public AbstractFindFieldsVisitor {
public:
    explicit FindFieldsByFormatVisitor(const std::vector<FormatBase*>& formats);
    ~FindFieldsByFormatVisitor() override;

    VisitResult visitFieldSet(FieldSet* fieldSet) override;
    VisitResult visitField(Field* field) override;

private:
    VisitResult visitNode(FieldBase* node, VisitResult outcome);

    std::set<std::string> mFormatIds;
};

}  // namespace TF
