#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "resources/VLID.h"

#include <string>
#include <vector>

class ILayoutFrame;
class PMString;

// The layout frames of a document (on the utils boss, one for the application): the labels
// that carry a non-empty number on the layout-frame layer, as the last load found them, and
// that layer. The list is a cache valid from one load to the next, so every user loads first
// (ReloadLayoutFrames, or LoadLayoutFrames); the frames are the manager's, valid until the
// next load. Without a document, view or layer the list is empty and the layer gNull.
class ILayoutFrameManager : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILAYOUTFRAMEMANAGER;

    // 1 for an empty list; else the largest number plus one (the first of equal largest).
    virtual int32 NextLayoutFrameNumber() = 0;
    // A new frame for the group, numbered (ILayoutFrame::SetNumber) and appended.
    virtual void SetLayoutFrameNumber(const UIDRef& group, const std::string& number) = 0;
    // Appends and takes over the frame; null or a frame of another implementation is ignored
    // (and deleted, since the manager was given it).
    virtual void AddLayoutFrame(ILayoutFrame* frame) = 0;
    // Drops the list, then collects the frames of the document layer (an IDocumentLayer, or
    // null) in the view's document, spread by spread.
    virtual void LoadLayoutFrames(IPMUnknown* layoutView, IPMUnknown* documentLayer) = 0;
    // The frames by number, smallest first (equal numbers in list order); still the manager's.
    virtual std::vector<ILayoutFrame*> GetSortedLayoutFrames() = 0;
    virtual UIDRef GetLayerRef() = 0;
    // The last frame of the list with that number; null when none.
    virtual ILayoutFrame* FindLayoutFrame(const PMString& number) = 0;
    // LoadLayoutFrames for the front layout view and the front document's layout-frame layer;
    // never makes the layer.
    virtual void ReloadLayoutFrames() = 0;
};
