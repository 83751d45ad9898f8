#pragma once

#include "binding/facade/PlacedImageStamps.h"
#include "binding/interfaces/IvlFacade.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/WideString.h"

#include <optional>
#include <string>

namespace InDesign {
class TextRange;
}
namespace TF {
class FormatBase;
}

// The facade on the utils boss. Its one state is what it placed into frames this session
// (PlacedImageStamps); with the file state the document keeps on each link, it lets an update
// leave a frame whose file did not change as it is, in this session as after a reopen. Its
// operations are split by concern: the elements
// of page items (vlFacade.cpp), data fields in text ranges (vlFacadeText.cpp), fields placed
// into frames and written into elements (vlFacadePlacing.cpp), bounds (vlFacadeBounds.cpp),
// and moves and the frame operations after data is placed (vlFacadeFrames.cpp).
class vlFacade : public CPMUnknown<IvlFacade> {
public:
    explicit vlFacade(IPMUnknown* boss) : CPMUnknown<IvlFacade>(boss) {}

    bool16 IsDataFrameItem(const UIDRef& item) override;
    bool16 TextRangeHasDataField(const ITextModel* model, int32 start, int32 length) override;
    ErrorCode ApplyFormatToTextRange(const ITextModel* model, int32 start, int32 length,
                                     const TF::Format* format) override;
    ErrorCode InsertDataFieldsInText(const ITextModel* model, int32 start, int32 length,
                                     const std::vector<TF::FieldBase*>* fields) override;
    ErrorCode AttachDataFieldToItem(const UIDRef& item, const TF::Format* format) override;
    ErrorCode PlaceFieldInFrame(const UIDRef& frame, const TF::Field* field) override;
    ErrorCode UpdateDataFieldElement(const XMLReference& element, const TF::Field* field) override;
    ErrorCode WriteFieldValue(const XMLReference& element, TF::FieldBase* data) override;
    bool16 CanUpdateTextRangeField(const ITextModel* model, int32 start, int32 length) override;
    ErrorCode UpdateTextRangeField(const ITextModel* model, int32 start, int32 length) override;
    ErrorCode NoOperation() override { return kSuccess; }
    ErrorCode UpdateItemDataField(const UIDRef& item) override;
    XMLReference GetTextRangeElement(const ITextModel* model, int32 start, int32 length) override;
    XMLReference GetItemElement(const UIDRef& item) override;

    ErrorCode MoveItemByPoint(const UIDList& items, const PMPoint& point,
                              PMRect::PointIndex index) override;
    ErrorCode MoveItemsToPoint(const UIDRef& item, const PMPoint& point,
                               PMRect::PointIndex index) override;

    PMRect GetItemBounds(const IPMUnknown* item) override;
    PMRect GetItemBoundsByRef(UIDRef item) override;
    PMRect GetPasteboardBounds(const UIDRef& item) override;
    PMRect GetItemsBounds(const UIDList& items) override;
    PMRect GetSelectionBounds() override;

    ErrorCode DeleteBlankTextFrame(const UIDRef& item) override;
    ErrorCode ResolveOverset(const UIDRef& frame) override;
    ErrorCode ApplyFrameResizeFlags(const UIDRef& frame) override;

private:
    // Makes the range a data field of the format and field (a new element outside data fields,
    // else the element of the range or its parent given them); on success the range becomes
    // the element's text, which then takes the field's value when a field is given. A failure
    // returns its code at once, the range's text unchanged.
    ErrorCode PlaceInTextRange(InDesign::TextRange& range, const WideString& tag,
                               const TF::FormatBase* format, const TF::Field* field);
    // Fits the frame's content newly placed by the scale type of the frame definition, or by
    // the fitting its earlier content showed (`seenFitting`, the user's own) when the
    // definition's type is still the one that content was placed under (`placedUnder`, none for
    // content not placed this session, whose fitting is kept); then moves it to the
    // definition's place index.
    ErrorCode FitPlacedContent(const UIDRef& frame, const XMLReference& element, int32 seenFitting,
                               std::optional<int32> placedUnder);

    // Whether the frame shows the image file at `path` as the file is now: asked of the images
    // this session placed when the frame's content is one of them (their stamps also tell a
    // rewrite within the file system's clock step), else of the document, whose link keeps the
    // file's state from its placing, so the answer outlives saving and opening the document.
    bool ShowsFileUnchanged(const UIDRef& frame, const std::string& path) const;

    PlacedImageStamps mPlacedImages;
};
