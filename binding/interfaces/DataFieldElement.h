#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/core/files/IDFile.h"
#include "host/core/geometry/PMPoint.h"
#include "host/core/geometry/PMRect.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/WideString.h"
#include "host/document/xml/XMLReference.h"

#include <string>
#include <vector>

class IDocument;
class ISelectionManager;
class ITextModel;

namespace TF {
class Field;
class FormatBase;
}  // namespace TF

namespace VL {

class ElementFrameFinder;

// One data-field element of a document's XML structure, named by its reference: what the
// plug-in asks about a bound field (its format entry, its record field, the text it shows, the
// page item and story positions of its content). A value: making or copying one never touches
// the document, and every answer instantiates the element afresh, so it reflects the document
// at the moment of the call. An element whose XML element is gone answers the fallbacks (empty
// texts, positions 0, UIDRef::gNull).
//
// The eleven accessors read the element's field map or format map (which read through to the frame
// that holds the element's content) and fall back to the element's XML attribute of the same
// meaning when the element lacks the interface; nothing of the plug-in writes those attributes.
class DataFieldElement {
public:
    explicit DataFieldElement(const XMLReference& reference) : mReference(reference) {}
    DataFieldElement(const DataFieldElement& other) = default;
    DataFieldElement& operator=(const DataFieldElement& other) = default;
    virtual ~DataFieldElement() = default;

    const XMLReference& GetXMLReference() const { return mReference; }

    // Whether the data-field grouping has written a field into the element; false at first.
    bool IsUsed() const { return mUsed; }
    void SetUsed(bool used) { mUsed = used; }

    // The format map: the format entry's id, name and path ("code", "name", "path").
    WideString GetCode() const;
    WideString GetName() const;
    WideString GetPath() const;
    // The field map: the record and field it came from ("record-key", "record-label",
    // "data-value", "data-label", "data-path", "sort-index", "format-ref", "record-date").
    WideString GetRecordKey() const;
    WideString GetRecordLabel() const;
    WideString GetDataValue() const;
    WideString GetDataLabel() const;
    WideString GetDataPath() const;
    WideString GetSortIndex() const;
    WideString GetFormatRef() const;
    // The record's date when the field was placed (its "update-date", else "create-date"):
    // what the difference check compares with the data record's date.
    WideString GetRecordDate() const;

    // The value of the element's attribute of that name (UTF-8); empty when the element cannot
    // be instantiated or has no such attribute.
    WideString GetAttributeValue(const std::string& name) const;
    // The root name (the record set's name) of the data path.
    WideString GetDataPathRoot() const;

    // The format entry of the element's format path; null for an empty path or none found.
    TF::FormatBase* FindFormat() const;
    // The session's field at the element's data path; null for an empty path, none found, or
    // an object that is no field.
    TF::Field* FindField() const;

    // The text the element shows: its text in the story, or, for an element outside stories,
    // the name of the file linked to its page item's content (empty without one).
    WideString GetContentText() const;
    // Whether the element lies in a story.
    bool16 IsTextElement() const;
    // The story indices where the element's content begins and ends; -1 when the content is no
    // text; 0 when the element cannot be instantiated.
    int32 GetTextStart() const;
    int32 GetTextEnd() const;
    int32 GetTextLength() const { return GetTextEnd() - GetTextStart(); }
    // The story's text model (one reference for the caller); null outside stories.
    ITextModel* QueryTextModel() const;

    // The page item that holds the content of the element or of its nearest ancestor that has
    // a content item; UIDRef::gNull when none does.
    UIDRef GetPageItemRef() const { return GetPageItemRefOf(mReference); }
    static UIDRef GetPageItemRefOf(const XMLReference& reference);

    // The page item that holds the element's own content; UIDRef::gNull without a content item.
    UIDRef GetContentPageItemRef() const;

    // The pasteboard bounds of the page item that holds the element's own content; all zero
    // when the element has no content item (an element in text: ElementFrames.h gives the
    // frame that shows it).
    PMRect GetPageItemBounds() const;
    // Moves that page item so that its top-left corner lands on `point`; 1 when the element has
    // no content item.
    [[nodiscard]] ErrorCode MoveToPoint(const PMPoint& point) const;

    // A copy of the element right after it (IVLDataFieldUtils::DuplicateElement), not used;
    // it names the nil reference when no copy could be made.
    DataFieldElement Duplicate() const;
    // Deletes the page item that holds the element's content; 1 for an element without one.
    [[nodiscard]] ErrorCode DeleteFrame() const;

    // Selects the element in its document through the selection manager (nothing when nil): a
    // text element's text range, when text may be selected now, else the page item that holds
    // the element's content, each added to what is selected.
    void SelectInDocument(ISelectionManager* manager) const;
    // Draws the element's difference marks of that state on the marker layer
    // (DrawDifferenceMarkRect): one over the bounds of a frame element's page item, one per
    // line of a text element's text, and, when some of that text is overset (on no line), one
    // over the bounds of the frame its thread ends with (ElementFrames.h). A failing rectangle
    // does not stop the others.
    void DrawDifferenceMark(const UIDRef& markerLayer, int32 state) const;
    // The same, with the frames of the stories read by `frames`: a drawing of many elements
    // passes one finder, so that each story's frames are read once, not once per element (the
    // marks change no story and no text frame).
    void DrawDifferenceMark(const UIDRef& markerLayer, int32 state,
                            ElementFrameFinder& frames) const;

    // The element's frame definition flags; false when it cannot be instantiated.
    bool16 GetAutoAppendLF() const;
    bool16 GetDeleteBlankItemFlag() const;

    // Appends the elements of a page item: a group's children's, a text frame's story's, or
    // the tree of the item's own element.
    static void CollectItemElements(const UIDRef& item, std::vector<XMLReference>& list);

private:
    // What `getter` answers of the element's data T, read without making it; `absent` when the
    // element is gone or lacks T.
    template <class T, class Result>
    Result ReadElementData(Result (T::*getter)() const, Result absent) const;

    XMLReference mReference;
    bool mUsed = false;
};

}  // namespace VL

// Appends the element, then each child's tree in child order (depth first). An element that
// cannot be instantiated is appended without children.
void CollectElementTree(const XMLReference& element, std::vector<XMLReference>& list);

// Every element of the document's structure from the root, in CollectElementTree order; a nil
// document stands for the front document, and without one nothing is appended.
void CollectDocumentElements(std::vector<XMLReference>& list, const IDocument* document);

// The root element of the document's structure; the nil reference when there is none.
XMLReference GetDocumentRootElement(const UIDRef& document);

// The file linked to the graphic placed in the frame (its first child); an empty IDFile when
// the frame has no content or its content no link.
IDFile GetFrameLinkedFile(const UIDRef& frame);

// Whether the graphic placed in the frame shows `file` as the file is now, judged from the
// document alone: its link names that file and the state of the file recorded with the link
// (when it was placed or its link last updated) still describes it. False for an empty frame, a
// link to another file, a file changed or gone since, and a link that kept no state (a document
// saved before links kept one): such a frame is placed again, which cannot show a wrong image.
bool FrameShowsFileUnchanged(const UIDRef& frame, const IDFile& file);
