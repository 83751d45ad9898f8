#pragma once

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DataFactory.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/xf/MXMLParser.h"

#include <memory>
#include <string>

// Small edition trees for tests, written inline as XML.

// The tree of an edition text; null when it does not parse or its document is not an edition.
inline std::unique_ptr<TF::DocumentRoot> parseEdition(const std::string& xml)
{
    TF::DataFactory factory;
    XF::MXMLParser parser(xml, &factory);
    if (!parser.parse()) {
        return nullptr;
    }
    std::unique_ptr<XF::DataObject> document = parser.getDocument();
    auto* root = dynamic_cast<TF::DocumentRoot*>(document.get());
    if (root == nullptr) {
        return nullptr;
    }
    document.release();
    return std::unique_ptr<TF::DocumentRoot>(root);
}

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
