#pragma once

#include "host/core/ids/GraphicsIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/document/graphics/GraphicAttributeList.h"

// The data of the apply-attributes command (IID_IATTRIBUTELISTDATA): the attributes to set
// and how. By default the command sets them on the items of its list themselves and
// broadcasts; with `intoGroups` it sets them on the members of groups (at any depth) instead of
// on the groups.
class IAttributeListData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IATTRIBUTELISTDATA;

    // Adds the attribute (the list keeps a reference of its own; see GraphicAttributeList).
    virtual void AddAttribute(const IPMUnknown* attribute) = 0;
    virtual void SetAttributeList(const GraphicAttributeList& attributes) = 0;
    virtual const GraphicAttributeList* GetAttributeList() const = 0;
    virtual void SetOptions(bool16 intoGroups, bool16 notify) = 0;
    virtual bool16 GetIntoGroups() const = 0;
    virtual bool16 GetNotify() const = 0;
};
