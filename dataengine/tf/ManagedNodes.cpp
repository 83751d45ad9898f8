#include "dataengine/tf/ManagedNodes.h"

#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/ManagedDataField.h"
#include "dataengine/tf/ManagedRecord.h"
#include "dataengine/tf/TXPATH.h"

#include <cassert>
#include <utility>

namespace TF {

std::unique_ptr<ManagedRecord> createManagedRecord(const std::string& itemId,
                                                   const std::string& formatRef,
                                                   const std::string& itemName)
{
    auto record = std::make_unique<ManagedRecord>(kTagManagedRecord);
    record->setName(itemId);
    record->setFormatRef(formatRef);
    record->setItemName(itemName);
    return record;
}

std::unique_ptr<FieldSet> createManagedFieldSet(const TXNODE& step)
{
    auto fieldSet = std::make_unique<FieldSet>(kTagManagedFieldSet);
    fieldSet->setName(step.getName());
    fieldSet->setIndex(step.getIndex());
    return fieldSet;
}

std::unique_ptr<Field> createManagedField(const TXNODE& step, const std::string& value)
{
    auto field = std::make_unique<Field>(kTagManagedField);
    field->setName(step.getName());
    field->setIndex(step.getIndex());
    field->setValue(value);
    return field;
}

// Hands a new node to a field set, which adopts every field and field set.
static FieldBase* adopt(FieldSet& parent, std::unique_ptr<XF::DataObject> node)
{
    auto* const raw = static_cast<FieldBase*>(node.get());
    const std::int32_t result = parent.addChild(node);
    assert(result == XF::kChildAdopted && "a field set adopts fields and field sets");
    return result == XF::kChildAdopted ? raw : nullptr;
}

void addManagedField(FieldSet* record, const ManagedDataField& field)
{
    if (record == nullptr) {
        return;
    }
    const TXPATH steps = TXPATH(field.getDataPath()).getTailPath();
    const auto& nodes = steps.getNodes();
    if (nodes.empty()) {
        return;
    }
    FieldSet* current = record;
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        const auto matching = current->getChildrenByNode(nodes[i]);
        FieldBase* next = matching.empty() ? nullptr : matching.begin()->second;
        if (next == nullptr) {
            std::unique_ptr<XF::DataObject> made = createManagedFieldSet(nodes[i]);
            next = adopt(*current, std::move(made));
        }
        current = dynamic_cast<FieldSet*>(next);
        if (current == nullptr) {
            return;
        }
    }
    const TXNODE& last = nodes.back();
    if (!current->getChildrenByNode(last).empty()) {
        return;
    }
    std::unique_ptr<Field> made = createManagedField(last, field.getDocumentValue());
    made->setLabel(field.getContentText());
    (void)made->setAttribute("update-date", field.getDataLabel());
    (void)made->setAttribute("prev-value", field.getDataValue());
    adopt(*current, std::move(made));
}

}  // namespace TF
