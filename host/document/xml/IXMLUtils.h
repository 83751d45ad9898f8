#pragma once

#include "host/core/IPMUnknown.h"
#include "host/core/UID.h"
#include "host/core/UIDRef.h"
#include "host/core/ids/XMLIDs.h"
#include "host/document/xml/XMLReference.h"

class IDataBase;
class IXMLReferenceData;

// The XML utilities (on the utils boss): between a document's objects and its XML structure.
// Each answers null, the nil reference or kInvalidUID for a null database, a closed document
// or an object that is not there.
class IXMLUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IXMLUTILS;

    // The item's XML reference data, with a reference added for the caller; null when the item
    // cannot have an element (it is no page item or story). An untagged item answers data that
    // holds the nil reference.
    virtual IXMLReferenceData* QueryXMLReferenceData(const UIDRef& item) const = 0;
    // The root element of a document's structure; nil for a database without one (the session
    // workspace's).
    virtual XMLReference GetRootElement(IDataBase* db) const = 0;
    // The page item that holds a content item: a page item holds itself (a story, once there
    // are stories, is held by its first frame); kInvalidUID for anything else.
    virtual UID GetContentPageItem(const UIDRef& content) const = 0;
    // The page item that holds an element's content: a page-item element's page item, a story
    // element's first frame; UIDRef::gNull for text-range elements and elements without
    // content.
    virtual UIDRef GetElementPageItem(const XMLReference& element) const = 0;
};
