#pragma once

#include "host/core/objectmodel/IPMUnknown.h"
#include "host/document/xml/XMLReference.h"
#include "resources/VLID.h"

// The link from a boss to one data-field element of the document's XML structure. The plug-in's
// commands that act on an element carry it here (the plain implementation, VLDataField); the
// persistent one (VLDataFieldPersist) keeps the reference with the document.
class IVLDataField : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLDATAFIELD;

    // Nothing happens when the reference equals the held one (database, UID and index);
    // otherwise PreDirty, then the reference is stored.
    virtual void SetXMLReference(const XMLReference& reference) = 0;
    // The held reference; the nil reference at first.
    virtual const XMLReference& GetXMLReference() const = 0;
};
