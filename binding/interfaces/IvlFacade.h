#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/core/geometry/PMPoint.h"
#include "host/core/geometry/PMRect.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/document/xml/XMLReference.h"
#include "resources/VLID.h"

#include <vector>

class ITextModel;
class UIDList;

namespace TF {
class Field;
class FieldBase;
class Format;
}  // namespace TF

// The plug-in's stateless service for document operations on data fields (on the utils boss,
// reached with UtilsBoss::QueryUtils). It keeps nothing between calls; every change to the
// document goes through host commands, so it can be undone. Bounds are pasteboard bounds
// (left, top, right, bottom); a missing object gives the zero rectangle or 1. A text range is
// a story's text model, a start index and a length.
class IvlFacade : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLFACADE;

    // Whether the item is a text or graphic frame, or a group holding one (at any depth).
    virtual bool16 IsDataFrameItem(const UIDRef& item) = 0;
    // Whether the range is outside data fields, in one, or right inside one. The three tests
    // together leave no other case, so every range of a story answers true.
    virtual bool16 TextRangeHasDataField(const ITextModel* model, int32 start, int32 length) = 0;
    // Makes the range a data field of the format (a caret gets the format's name as
    // placeholder), or gives the data field around it that format.
    [[nodiscard]] virtual ErrorCode ApplyFormatToTextRange(const ITextModel* model, int32 start,
                                                           int32 length,
                                                           const TF::Format* format) = 0;
    // Places each field of the list that has a format, one after the other from the range, as a
    // data field showing its value. 1 when none was placed; a failing field ends the walk with
    // its code, and the range's text stays as it was for it.
    [[nodiscard]] virtual ErrorCode
    InsertDataFieldsInText(const ITextModel* model, int32 start, int32 length,
                           const std::vector<TF::FieldBase*>* fields) = 0;
    // Binds the page item to the format: a new element, or its element retagged.
    [[nodiscard]] virtual ErrorCode AttachDataFieldToItem(const UIDRef& item,
                                                          const TF::Format* format) = 0;
    // Binds the frame to the field (an image-file field: to the field it stands for) and
    // places an image-file field's file into it. The creation's or retag's code when that
    // fails, else the placing's (0 when there is no file to place).
    [[nodiscard]] virtual ErrorCode PlaceFieldInFrame(const UIDRef& frame,
                                                      const TF::Field* field) = 0;
    // A text element gets the field and its value as text; a frame element gets the field
    // placed (PlaceFieldInFrame), its content fitted by the element's image scale type and
    // moved to the place index's point of the frame.
    [[nodiscard]] virtual ErrorCode UpdateDataFieldElement(const XMLReference& element,
                                                           const TF::Field* field) = 0;
    // Writes a data object into an element: a text element's text changes only when it differs
    // from the value beyond the not-difference rules; a frame element takes the image files
    // that stand for the object; an empty value goes through the selection's data-field suite.
    [[nodiscard]] virtual ErrorCode WriteFieldValue(const XMLReference& element,
                                                    TF::FieldBase* data) = 0;
    // Whether the element of the range, or its parent, has a field format.
    virtual bool16 CanUpdateTextRangeField(const ITextModel* model, int32 start, int32 length) = 0;
    // Removes the data field of the range (its element, else its parent's); 1 without one.
    [[nodiscard]] virtual ErrorCode UpdateTextRangeField(const ITextModel* model, int32 start,
                                                         int32 length) = 0;
    // 0; nothing calls it.
    virtual ErrorCode NoOperation() = 0;
    // Removes the page item's element; 1 when it has none.
    [[nodiscard]] virtual ErrorCode UpdateItemDataField(const UIDRef& item) = 0;
    // The element that encloses the range (IVLDataFieldUtils::GetTextRangeElement).
    virtual XMLReference GetTextRangeElement(const ITextModel* model, int32 start,
                                             int32 length) = 0;

    // The data-field element of a page item: the reference its XML reference data holds; the
    // nil reference when it has none.
    virtual XMLReference GetItemElement(const UIDRef& item) = 0;

    // Moves the items together so that the point at `index` of their common bounds lands on
    // `point`; the transform command's code, 1 when it cannot be made.
    [[nodiscard]] virtual ErrorCode MoveItemByPoint(const UIDList& items, const PMPoint& point,
                                                    PMRect::PointIndex index) = 0;
    // The same for one item, from its own pasteboard bounds.
    [[nodiscard]] virtual ErrorCode MoveItemsToPoint(const UIDRef& item, const PMPoint& point,
                                                     PMRect::PointIndex index) = 0;
    // The pasteboard bounds of a page item given as an interface or by reference.
    virtual PMRect GetItemBounds(const IPMUnknown* item) = 0;
    virtual PMRect GetItemBoundsByRef(UIDRef item) = 0;
    // The item's geometry through its inner-to-pasteboard matrix; (0, 0, 0, 0) without a
    // database, a geometry or a transform.
    virtual PMRect GetPasteboardBounds(const UIDRef& item) = 0;
    // The union of the items' pasteboard bounds, from (0, 0, 0, 0); the union ignores empty
    // rectangles, so the start does not widen the result.
    virtual PMRect GetItemsBounds(const UIDList& items) = 0;
    // The bounds (GetItemsBounds) of the page items of the active selection, as its data-field
    // suite lists them; (0, 0, 0, 0) without a selection or a layout selection.
    virtual PMRect GetSelectionBounds() = 0;

    // What is done to a frame after data is placed in it (see binding/frames/FrameFitting.h):
    // deleting a text frame left blank (each item of a group), fitting overset text by the
    // frame's overset options, and growing or fitting the frame by its resize flags.
    [[nodiscard]] virtual ErrorCode DeleteBlankTextFrame(const UIDRef& item) = 0;
    [[nodiscard]] virtual ErrorCode ResolveOverset(const UIDRef& frame) = 0;
    [[nodiscard]] virtual ErrorCode ApplyFrameResizeFlags(const UIDRef& frame) = 0;
};
