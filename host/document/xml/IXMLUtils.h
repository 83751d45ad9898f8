#pragma once

#include "host/core/base/UID.h"
#include "host/core/database/UIDRef.h"
#include "host/core/ids/XMLIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/document/xml/XMLReference.h"

#include <vector>

class IDataBase;
class ITextModel;
class IXMLReferenceData;

// The XML utilities (on the utils boss): between a document's objects and its XML structure.
// Each answers null, the nil reference or kInvalidUID for a null database, a closed document
// or an object that is not there.
class IXMLUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IXMLUTILS;

    // The item's XML reference data, with a reference added for the caller; null when the item
    // cannot have an element (it is no page item, story or table). An untagged item answers data
    // that holds the nil reference.
    virtual IXMLReferenceData* QueryXMLReferenceData(const UIDRef& item) const = 0;
    // The root element of a document's structure; nil for a database without one (the session
    // workspace's).
    virtual XMLReference GetRootElement(IDataBase* db) const = 0;
    // The page item that holds a content item: a page item holds itself, a story (and a table,
    // through its story) its first frame; kInvalidUID for anything else.
    virtual UID GetContentPageItem(const UIDRef& content) const = 0;
    // The page item that holds an element's content: a page-item element's page item, a story
    // element's first frame; UIDRef::gNull for text-range elements and elements without
    // content.
    virtual UIDRef GetElementPageItem(const XMLReference& element) const = 0;
    // The range operation over [start, end) of a story (`model`; null: the story that
    // `element` lies in). `element` becomes the deepest element whose content contains the
    // range (a text element when start marker < start and end <= end marker, else the story's
    // element, else nil); `list`, when given, receives the elements lying wholly inside the
    // range (both markers), in text order: all of them with `nested`, else only the top-level
    // ones. Answers the number of top-level ones (those whose parent is not in the range).
    // A range outside [0, length] or reversed answers 0 and leaves `element` and `list` alone.
    virtual int32 GetElementsInRange(XMLReference& element, int32 start, int32 end,
                                     const ITextModel* model, bool16 nested,
                                     std::vector<XMLReference>* list) const = 0;
};
