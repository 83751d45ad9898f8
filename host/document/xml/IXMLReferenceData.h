#pragma once

#include "host/core/ids/XMLIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/document/xml/XMLReference.h"

// The XML reference held by an object of a document: by a page item (and later a story) for
// the element whose content it is, by the document for its root element. Persistent; a new
// object holds the nil reference. Only the host's element commands and hooks set it.
class IXMLReferenceData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IXMLREFERENCEDATA;

    virtual XMLReference GetReference() const = 0;
    // Records the object for undo only when the reference changes.
    virtual void SetReference(const XMLReference& reference) = 0;
};
