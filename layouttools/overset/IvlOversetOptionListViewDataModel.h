#pragma once

#include "binding/interfaces/VLOversetOptionItem.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/document/xml/XMLReference.h"
#include "resources/VLID.h"

// The rows of the overset option list, on the boss of the list's tree: copies of the options of
// the frame that holds one data-field element, in the frame's list order. The copies stay as
// they were until the next Rebuild; the panel rebuilds on every change it hears of.
class IvlOversetOptionListViewDataModel : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLOVERSETOPTIONLISTVIEWDATAMODEL;

    // Keeps the element and copies its frame's options; no rows for the nil reference, an
    // element held by no page item or a page item without an option list.
    virtual void Rebuild(const XMLReference& element) = 0;
    virtual int32 GetCount() const = 0;
    virtual const XMLReference& GetXMLReference() const = 0;
    // The default option for an index outside the rows.
    virtual VLOversetOptionItem GetItem(int32 index) const = 0;
    // The first row equal to the option (with the option's tolerance); -1 when none.
    virtual int32 IndexOf(const VLOversetOptionItem& item) const = 0;
};
