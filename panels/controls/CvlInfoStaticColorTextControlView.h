#pragma once

#include "host/ui/widgets/DVControlView.h"

class IGraphicsPort;

// The view of an owner-drawn widget that shows one line of static text in a chosen colour
// (implementation kCvlInfoStaticColorTextControlViewImpl, on kVLInfoStaticColorTextWidgetBoss):
// the name widget of the record list's rows. A draw fills the frame with the widget's
// background for its state (normal or highlighted), then draws the widget's text with its
// baseline starting at (4, vertical centre + 4) in the interface font the widget's font data
// name for that state: in the explicit text colour of that state when its text colour index
// is -1 (anti-aliased), else in the indexed colour. Nothing but the background is drawn for an
// empty text or when the font manager has no font of the interface font's name; nothing at all
// without a graphics port.
class CvlInfoStaticColorTextControlView final : public DVControlView {
public:
    explicit CvlInfoStaticColorTextControlView(IPMUnknown* boss) : DVControlView(boss) {}

    void Draw(IPMUnknown* viewPort) override;

private:
    void DrawContent(IGraphicsPort* port);
};
