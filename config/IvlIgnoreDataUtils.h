#pragma once

#include "host/core/objectmodel/IPMUnknown.h"
#include "resources/VLID.h"

#include <string>
#include <vector>

namespace TF {
class FieldBase;
}

// The ignore marks of the session's current data, for the panels (IID_IVLIGNOREDATAUTILS on the
// utils boss; stateless). The list toggles and the ".ign" import change the marks in the data
// tree, store the tree's marks as the front document's ignore-status text (through the undoable
// set-ignore command) and announce kVLIgnoreDataChangedMessage on the session data's protocol
// through the session workspace's subject. Without a front document nothing is stored; without
// a data manager the tree is left alone. A node that exists only in the document, or only in
// the comparison source, cannot be toggled.
class IvlIgnoreDataUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLIGNOREDATAUTILS;

    // Toggles each entry that is a field (ToggleFieldIgnore), then stores and announces.
    virtual void ToggleFieldsIgnore(const std::vector<TF::FieldBase*>& fields) = 0;
    // Toggles each entry with ToggleRecordIgnore, then stores and announces.
    virtual void ToggleRecordsIgnore(const std::vector<TF::FieldBase*>& records) = 0;
    // Clears an ignored node upwards and downwards, or marks an unmarked one and all below it;
    // nothing is stored or announced.
    virtual void ToggleFieldIgnore(TF::FieldBase* node) = 0;
    // Gives the node and all below it the opposite of the node's mark; nothing is stored or
    // announced.
    virtual void ToggleRecordIgnore(TF::FieldBase* node) = 0;
    // Asks for a file and writes the ignore-status file of the current data; a file that cannot
    // be written is reported in an error alert.
    virtual void ExportIgnoreFile() = 0;
    // Asks for a file and adds its marks to the current data (marks set before stay); then
    // stores and announces.
    virtual void ImportIgnoreFile() = 0;
    // The keys of the records whose marks the last announced change touched (UTF-8), when
    // those are all it touched: true with them for toggles of records and their fields; false
    // when any record may show other marks (an import, a toggle above the records, a mark of
    // a record set changed with a field), and before any change.
    virtual bool GetLastChangedRecordKeys(std::vector<std::string>& keys) const = 0;
};
