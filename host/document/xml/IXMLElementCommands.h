#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/database/UIDRef.h"
#include "host/core/ids/XMLIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/document/xml/XMLReference.h"

class WideString;

// The element commands (on the utils boss): each makes, fills and processes one of the host's
// element commands (see XMLStructureEdits.h for what each does and refuses), so each change is one
// undoable step of the document, or part of the caller's command sequence. Each answers the
// command's error code: 0, or 1 with nothing changed. Tags and attribute names must be XML
// names (IsXMLName).
//
// `notify`: kTrue broadcasts the change on the document's subject (message the command's
// class, protocol IID_IDOCUMENT, changed-by the command) besides the command protocol's
// broadcasts that every command on a document gets; kFalse leaves that broadcast out.
class IXMLElementCommands : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IXMLELEMENTCOMMANDS;

    // A new element tagged `tag` whose content is `content` (a page item of the parent's
    // database; kInvalidUID for an element without content), the child of `parent` at `index`
    // (the child count appends; a negative index means 0). `created`, when given, receives the
    // new element's reference (the nil reference on failure).
    [[nodiscard]] virtual ErrorCode CreateElement(const WideString& tag, UID content,
                                                  const XMLReference& parent, int32 index,
                                                  bool16 notify, XMLReference* created) = 0;
    // A new element tagged `tag` over the text [start, end) of `story` (see XMLTextEdits.h:
    // its markers, its place under the deepest element holding the range, in text order, and
    // what is refused). `parent` is not used: the text decides the place. `created`, when
    // given, receives the new element (nil on failure).
    [[nodiscard]] virtual ErrorCode CreateTextElement(const WideString& tag, const UIDRef& story,
                                                      int32 start, int32 end,
                                                      const XMLReference& parent,
                                                      XMLReference* created, bool16 notify) = 0;
    // Tags a table with an element tagged `tableTag` whose children are one element per cell in
    // row order, tagged `cellTag` (see XMLTextEdits.h, TagTable). `created`, when given, receives
    // the table's element (nil on failure). Removing the table's element untags it.
    [[nodiscard]] virtual ErrorCode TagTable(const UIDRef& table, const WideString& tableTag,
                                             const WideString& cellTag, bool16 notify,
                                             XMLReference* created) = 0;
    [[nodiscard]] virtual ErrorCode SetElementTag(const XMLReference& element,
                                                  const WideString& tag) = 0;
    [[nodiscard]] virtual ErrorCode SetAttributeValue(const XMLReference& element,
                                                      const WideString& name,
                                                      const WideString& value) = 0;
    // Removes the element from the structure. `keepContent` must be kTrue: content goes with
    // the commands of its own area (deleting a page item removes its element). `removeChildren`
    // kFalse moves the children up into the element's place, kTrue removes them with it.
    // `removeEmptiedParent` kTrue also removes the parent, and its parent in turn, when it is
    // left without children and has no content (never the root). The plug-in removes with
    // (kTrue, kFalse, kFalse, kTrue).
    [[nodiscard]] virtual ErrorCode RemoveElement(const XMLReference& element, bool16 keepContent,
                                                  bool16 removeChildren, bool16 removeEmptiedParent,
                                                  bool16 notify) = 0;
};
