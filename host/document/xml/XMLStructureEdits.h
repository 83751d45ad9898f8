#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/document/xml/XMLReference.h"

#include <string>

class IDataBase;
class IDocument;
class UIDRef;
class WideString;

// The changes of a document's XML structure, for the element commands and the page-item hooks
// (inside a running command, so every change is recorded for undo). Each checks everything before
// it changes anything: kFailure means nothing changed. None sets the global error code; the callers
// do.
namespace host {

// The element whose content is the item: the one its XML reference data names, when that element's
// content item is the item. Nil when there is none.
XMLReference FindElementOfContent(const UIDRef& item);

// A new element tagged `tag` with `content` (a page item, story or table of the parent's database,
// not yet the content of another element; kInvalidUID: no content), the child of `parent` at `index` (the
// child count appends, a negative index means 0); the content's XML reference data then names the
// element. Refused: a tag that is no XML name, a parent that is no element, an index above the
// child count, a content that is no page item or story of the parent's database or already has an
// element. With each refusal here, `cause` (when given) receives why in words.
[[nodiscard]] ErrorCode CreateElement(const WideString& tag, UID content,
                                      const XMLReference& parent, int32 index,
                                      XMLReference& created, std::string* cause = nullptr);
// Refused: an element that is not there, a tag or name that is no XML name.
[[nodiscard]] ErrorCode SetElementTag(const XMLReference& element, const WideString& tag,
                                      std::string* cause = nullptr);
[[nodiscard]] ErrorCode SetElementAttribute(const XMLReference& element, const WideString& name,
                                            const WideString& value, std::string* cause = nullptr);
// Why a tag or attribute name is refused: "\"NAME\" is no XML name (...)"; empty for an XML name.
std::string DescribeNotXMLName(const WideString& name, const char* what);
// Removes the element; its content stays, and no longer names an element (a text element's two
// markers go, its text stays). Its children move up into its place in its parent, in their order,
// or with `removeChildren` go with it (their content stays too). A table's element takes its
// cells' elements with it; what lay in the cells moves up like children. With
// `removeEmptiedParent`, a parent left without children and without content goes as well, and so
// on up, never the root. Refused: an element that is not there, the root, and a cell's element
// (it goes only with its table's).
[[nodiscard]] ErrorCode RemoveElement(const XMLReference& element, bool removeChildren,
                                      bool removeEmptiedParent);
// A new element holding a copy of every persistent data of `original` (tag, attributes, and the
// data other libraries add to elements), without children, with `content` (of the original's kind:
// a page item, a story, or for a text element the story its markers are in), the child of `parent`
// at `index` (-1 appends). Nil when it cannot be made.
XMLReference CopyElement(const XMLReference& original, UID content, const XMLReference& parent,
                         int32 index);

// Moves the element, with its children, to be the child of `parent` at `index` (-1 appends;
// counted after the element left its place). Refused: an element or parent that is not there,
// the root, and a parent inside the element.
[[nodiscard]] ErrorCode MoveElement(const XMLReference& element, const XMLReference& parent,
                                    int32 index);

// The root element of a document's database (named by the document's XML reference data), or
// nil.
XMLReference RootElementOf(IDataBase* db);

// Gives a new document its root element, tagged "Root", without content, named by the document's
// XML reference data. Made directly, while the document is set up.
void CreateRootElement(IDocument* document);

}  // namespace host
