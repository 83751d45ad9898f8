#pragma once

#include "binding/interfaces/VLOversetOptionItem.h"
#include "host/core/strings/PMString.h"
#include "host/document/xml/XMLReference.h"
#include "host/ui/treeview/NodeIDClass.h"
#include "resources/VLID.h"

// One node of the overset option list: the hidden root or a row, each with the element whose
// frame's list is shown. The root is marked by a flag of its own, never by its option, so a row
// whose option happens to equal the default option is still a row (with no children). Nodes
// order by root flag (the root first), then element, then option (VLOversetOptionItem::Compare,
// exact), so two rows of one list compare 0 only when their options are identical.
class vlOversetOptionNodeIDClass final : public NodeIDClass {
public:
    vlOversetOptionNodeIDClass() = default;
    vlOversetOptionNodeIDClass(const XMLReference& element, const VLOversetOptionItem& item,
                               bool isRoot)
        : mElement(element), mItem(item), mIsRoot(isRoot)
    {}

    NodeType GetNodeType() const override { return kVLOversetOptionNodeType; }
    int32 Compare(const NodeIDClass* other) const override;
    NodeIDClass* Clone() const override { return new vlOversetOptionNodeIDClass(*this); }
    // The element reference, the root flag, then the option in its persistent form.
    void Read(IPMStream* stream) override;
    void Write(IPMStream* stream) const override;
    // The option's name.
    PMString GetDescription() const override;

    const XMLReference& GetXMLReference() const { return mElement; }
    const VLOversetOptionItem& GetItem() const { return mItem; }
    bool IsRoot() const { return mIsRoot; }

private:
    XMLReference mElement;
    VLOversetOptionItem mItem;
    bool mIsRoot = false;
};
