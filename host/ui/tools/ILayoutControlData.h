#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/database/UIDRef.h"
#include "host/core/geometry/PMPoint.h"
#include "host/core/ids/ToolIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <vector>

class IDocument;
class IHierarchy;

// What a layout view shows and where the user works in it (on the layout view's boss, and on
// tracker bosses derived from kLayoutTrackerBoss, where it answers for the tracked view): the
// document, the current spread (the view's active spread, see ILayoutView), the active layer,
// and the pasteboard point shown at the view's top-left. A view of a closed document answers
// nil, gNull and kInvalidUID; so does a tracker's before it tracks a view.
class ILayoutControlData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILAYOUTCONTROLDATA;

    // The pasteboard point every layout view shows at its top-left corner: a global point is
    // the view's window origin plus (pasteboard point - kPasteboardOrigin).
    static constexpr PMReal kPasteboardOriginX = -60.0;
    static constexpr PMReal kPasteboardOriginY = -40.0;

    // The document, without a reference for the caller.
    virtual IDocument* GetDocument() const = 0;
    virtual UIDRef GetDocumentRef() const = 0;
    virtual UIDRef GetSpreadRef() const = 0;

    // The spread layer of the active document layer on the current spread, with a reference for
    // the caller: `position` 0 and `wantGuideLayer` false as ISpread::QueryLayer takes them
    // (anything else answers null). The active layer is the one last set that still exists,
    // else the document's first content layer (layer-list index 1).
    virtual IHierarchy* QueryActiveLayer(int32 position = 0,
                                         bool16 wantGuideLayer = kFalse) const = 0;
    virtual UID GetActiveDocumentLayerUID() const = 0;
    // Makes a document layer of the view's document the active layer; anything else is ignored.
    virtual void SetActiveLayer(UID documentLayer) = 0;

    virtual PMPoint GetPasteboardOrigin() const = 0;

    // An operation the host defines, given a document layer's UID by a plug-in that has found
    // or made the layer it draws on. The stand-in does not model it: each call is recorded, in
    // order, for the test face, and the active layer stays as it is. A tracker's records go to
    // the view it tracks.
    virtual void NoteLayer(UID documentLayer) = 0;
    virtual std::vector<UID> GetNotedLayers() const = 0;
};
