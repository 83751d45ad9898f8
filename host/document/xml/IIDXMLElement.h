#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/ids/XMLIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/WideString.h"
#include "host/document/xml/ChildEditLog.h"
#include "host/document/xml/XMLReference.h"

#include <vector>

// An element of a document's XML structure (on kXMLElementBoss, one persistent boss per
// element, with its own UID in the document's database). It has a tag, ordered attributes, a
// parent (none for the root), ordered children, and a content: none, a page item, a story, a
// table (whose children are its cells' elements, table/ITableModel.h), or a range of a story's
// text (bounded in the story by two marker characters that the story
// keeps; the element itself holds only the story). The content's own XML reference data
// (IXMLReferenceData) names the element back, except for text ranges.
//
// Look-ups answer the nil reference, an empty text, kInvalidUID or -1 for what is not there.
// Only the host's element commands and hooks change an element (the Set... functions), inside
// a command, so that every change is undone with it.
class IIDXMLElement : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IIDXMLELEMENT;

    // What the content of an element is.
    enum class ContentKind : int32 {
        kNone = 0,
        kPageItem = 1,
        kStory = 2,
        kTextRange = 3,
        kTable = 4,
    };

    virtual XMLReference GetXMLReference() const = 0;
    virtual WideString GetTagString() const = 0;

    // Attributes in the order they were first set; setting an existing one keeps its place.
    virtual int32 GetAttributeCount() const = 0;
    virtual WideString GetAttributeNameAt(int32 index) const = 0;
    // The value of the attribute of that name; empty when there is none.
    virtual WideString GetAttributeValue(const WideString& name) const = 0;
    virtual bool16 HasAttribute(const WideString& name) const = 0;

    virtual XMLReference GetParent() const = 0;
    virtual int32 GetChildCount() const = 0;
    virtual XMLReference GetNthChild(int32 index) const = 0;
    // The index of a child; -1 when it is none of this element's children.
    virtual int32 FindChild(const XMLReference& child) const = 0;

    virtual ContentKind GetContentKind() const = 0;
    // The UID of the page item, story or table that is the content; kInvalidUID for an element
    // without content and for a text-range element.
    virtual UID GetContentItem() const = 0;
    // Whether the element lies in a story: a story's element, a table's or a text range's.
    virtual bool16 IsInStory() const = 0;
    // The story the element lies in; kInvalidUID when it lies in none.
    virtual UID GetStory() const = 0;

    // Host only: the structure's own changes (each records the element for undo).
    virtual void SetTag(const WideString& tag) = 0;
    // Replaces the value of an existing attribute in its place, else appends the attribute.
    virtual void SetAttribute(const WideString& name, const WideString& value) = 0;
    // `item` is the page item, story or table; for a text range, the story it lies in.
    virtual void SetContent(ContentKind kind, UID item) = 0;
    virtual void SetParentUID(UID parent) = 0;
    virtual std::vector<UID> GetChildUIDs() const = 0;
    virtual void SetChildUIDs(const std::vector<UID>& children) = 0;
    // Makes `child` the child at `index` (appended for an index out of range or negative); undo
    // records this one edit, not the whole list.
    virtual void InsertChildUID(int32 index, UID child) = 0;
    // Takes `child` out of the children (undo records this one edit); answers the index it had,
    // or -1 when it was none of them.
    virtual int32 RemoveChildUID(UID child) = 0;

    // Where the child list stands in its edits, and the edits (insertions and removals, at the
    // places they took) made since a stamp it gave, so that a reader who keeps a copy of a long
    // list brings it up to date by what changed. Only a long list without duplicates keeps its
    // last edits; CollectChildEditsSince answers false (nothing appended) when it cannot tell
    // them all (a short list, one replaced whole, read back or undone whole since, or a reader
    // further behind than the edits kept): the reader then reads the whole list.
    virtual host::ChildEditsStamp GetChildEditsStamp() const = 0;
    [[nodiscard]] virtual bool
    CollectChildEditsSince(const host::ChildEditsStamp& stamp,
                           std::vector<host::ChildListEdit>& edits) const = 0;
};
