#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <vector>

class PMString;

// A document layer (kDocumentLayerBoss, persistent): its name, whether it shows and whether
// it is locked. Page items of a locked layer cannot be moved, resized or deleted (the layout
// commands fail with 1 and change nothing). A layer's name is its own text, never translated.
class IDocumentLayer : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOCUMENTLAYER;

    virtual PMString GetName() const = 0;
    virtual bool16 IsVisible() const = 0;
    virtual bool16 IsLocked() const = 0;

    // Host only: record the old state for undo, then set it.
    virtual void SetName(const PMString& name) = 0;
    virtual void SetVisible(bool16 visible) = 0;
    virtual void SetLocked(bool16 locked) = 0;

    // An operation the host defines for a layer that a plug-in has just found or made (the
    // layout-frame tool calls it with false). The stand-in does not model it: each call is
    // recorded, in order, for the test face, and nothing about the layer changes.
    virtual void NoteLayerFlag(bool16 flag) = 0;
    virtual std::vector<bool16> GetNotedLayerFlags() const = 0;
};
