#pragma once

#include "host/core/base/UID.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/GraphicsIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class ILinkResource;

// The links of a document (on its root, the document's boss, 0x8C41).
class ILinkManager : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILINKMANAGER;

    // The links of an object (a placed item's, in the order they were made); an object
    // without links, or no object of this database, gives an empty list.
    virtual UIDList GetLinksOfObject(UID object) const = 0;
    // The resource of that UID (one reference for the caller), or null.
    virtual ILinkResource* QueryResourceByUID(UID resource) const = 0;
};
