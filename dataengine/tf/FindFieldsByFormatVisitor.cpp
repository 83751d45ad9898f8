/*
 * Collects the tree nodes whose name equals the id of a field entry. The constructor keeps only
 * the ids of Format entries, in a set. Each visit skips a node without format together with its
 * children and collects a match. It then lets a field set be entered and a field end its branch.
 */
#include "dataengine/tf/FindFieldsByFormatVisitor.h"

#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/Format.h"

namespace TF {

FindFieldsByFormatVisitor::FindFieldsByFormatVisitor(const std::vector<FormatBase*>& formats)
{
    for (const FormatBase* format : formats) {
        // Groups and forms are not Format, so their ids never match.
        if (dynamic_cast<const Format*>(format) != nullptr) {
            mFormatIds.insert(format->getId());
        }
    }
}

FindFieldsByFormatVisitor::~FindFieldsByFormatVisitor() = default;

Visitor::VisitResult FindFieldsByFormatVisitor::visitNode(FieldBase* node, VisitResult outcome)
{
    if (!hasFormat(*node)) {
        return kSkipChildren;
    }
    if (mFormatIds.count(node->getName()) != 0) {
        collect(node);
    }
    return outcome;
}

Visitor::VisitResult FindFieldsByFormatVisitor::visitFieldSet(FieldSet* fieldSet)
{
    return fieldSet == nullptr ? kEnterChildren : visitNode(fieldSet, kEnterChildren);
}

Visitor::VisitResult FindFieldsByFormatVisitor::visitField(Field* field)
{
    return field == nullptr ? kSkipChildren : visitNode(field, kSkipChildren);
}

}  // namespace TF
