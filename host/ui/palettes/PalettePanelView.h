#pragma once

#include "host/core/base/TypedID.h"
#include "host/ui/widgets/DVControlView.h"

class IPMStream;

// The view of a palette panel (kPalettePanelViewImpl on kPalettePanelBoss) and the base of a
// plug-in's panel views, which register as persistent implementations. It draws nothing
// itself. What ReadWrite transfers is the panel's view state: its frame and whether it is
// shown (the view's visible flag). The panel manager keeps that state in the session workspace
// ("workspace.dat") when the host stops and reads it back into the new panel when the host
// starts again (see IPanelMgr), so a derived view that must prepare its widgets after a read
// overrides ReadWrite and calls this one first.
class PalettePanelView : public DVControlView {
public:
    explicit PalettePanelView(IPMUnknown* boss) : DVControlView(boss) {}

    // Writing: left, top, right, bottom and the shown flag. Reading sets the frame (without a
    // redraw request) and shows or hides the view; a block too short changes nothing.
    virtual void ReadWrite(IPMStream& stream, ImplementationID implementation);
};
