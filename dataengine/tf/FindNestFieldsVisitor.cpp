/*
 * Collects the nodes whose path text is among the given texts, looked up in a set built from them;
 * the vector keeps the texts as given, duplicates included, for getPathTexts. A node without
 * format is skipped with its children; otherwise field sets are entered and fields end their
 * branch.
 */
#include "dataengine/tf/FindNestFieldsVisitor.h"

#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"

namespace TF {

FindNestFieldsVisitor::FindNestFieldsVisitor(const std::vector<std::string>& pathTexts)
    : mPathTexts(pathTexts), mPathSet(pathTexts.begin(), pathTexts.end())
{}

FindNestFieldsVisitor::~FindNestFieldsVisitor() = default;

Visitor::VisitResult FindNestFieldsVisitor::visitNode(FieldBase* node, VisitResult outcome)
{
    if (!hasFormat(*node)) {
        return kSkipChildren;
    }
    if (mPathSet.count(node->getPathString()) != 0) {
        collect(node);
    }
    return outcome;
}

Visitor::VisitResult FindNestFieldsVisitor::visitFieldSet(FieldSet* fieldSet)
{
    return fieldSet == nullptr ? kEnterChildren : visitNode(fieldSet, kEnterChildren);
}

Visitor::VisitResult FindNestFieldsVisitor::visitField(Field* field)
{
    return field == nullptr ? kSkipChildren : visitNode(field, kSkipChildren);
}

}  // namespace TF
