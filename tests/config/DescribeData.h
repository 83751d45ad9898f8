#pragma once

#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/FormatInfo.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSort.h"

#include <string>

// The records of a record set as text: "<item id>(<item name>) <field>=<value> ...", records
// joined by "; ", in record-number order.
inline std::string DescribeRecords(const TF::DataManager& manager, const std::string& setName)
{
    std::string text;
    for (const TF::Record* record : manager.getRecords(
             setName, /*withManaged=*/false, static_cast<std::int32_t>(kSortUnchanged), "")) {
        if (!text.empty()) {
            text += "; ";
        }
        text += record->getName() + "(" + record->getItemName() + ")";
        for (const TF::FieldBase* child : record->getChildrenInOrder()) {
            const auto* field = dynamic_cast<const TF::Field*>(child);
            text += " " + child->getName() + "=" + (field ? field->getValue() : "?");
        }
    }
    return text;
}

// The form as text: "<name>: <id>#<seq>[*] ...", "*" marking image fields; "none" without it.
inline std::string DescribeForm(const TF::DataManager& manager, const std::string& formId)
{
    const TF::FormatInfo* form = manager.getFormatInfo(formId);
    if (form == nullptr) {
        return "none";
    }
    std::string text = form->getName() + ":";
    for (const TF::FormatBase* entry : form->getFormats()) {
        const auto* format = dynamic_cast<const TF::Format*>(entry);
        text += " " + entry->getId() + "#" + std::to_string(entry->getSequenceNumber()) +
                (format != nullptr && format->isImage() ? "*" : "");
    }
    return text;
}
