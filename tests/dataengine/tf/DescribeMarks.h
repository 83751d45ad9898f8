#pragma once

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"

#include <string>

// The own marks of every record and node below it, in every record set (custom ones too), one
// "path I", "path P" or "path IP" per marked item, joined by "; ".
inline std::string describeMarks(const TF::DocumentRoot& root)
{
    std::string text;
    const auto describe = [&text](const TF::FieldBase& node) {
        if (!node.isIgnore() && !node.isIgnorePaste()) {
            return;
        }
        text += text.empty() ? "" : "; ";
        text += node.getPathString() + " ";
        text += node.isIgnore() ? "I" : "";
        text += node.isIgnorePaste() ? "P" : "";
    };
    if (root.getDataEntry() == nullptr) {
        return text;
    }
    for (const TF::RecordSet* set : root.getDataEntry()->getRecordSets(true)) {
        describe(*set);
        for (const TF::Record* record : set->getRecords()) {
            describe(*record);
            for (const TF::FieldBase* node : record->getDescendants()) {
                describe(*node);
            }
        }
    }
    return text;
}
