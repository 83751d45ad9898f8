/*
 * Persists a palette panel's frame and shown flag through one symmetric transfer, used both for
 * writing and for reading.
 */
#include "host/ui/palettes/PalettePanelView.h"

#include "host/core/ids/PaletteIDs.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/streams/IPMStream.h"

void PalettePanelView::ReadWrite(IPMStream& stream, ImplementationID)
{
    // The locals start from the current frame so that a write sends it; a read overwrites them in
    // place.
    const PMRect frame = GetFrame();
    PMReal left = frame.Left();
    PMReal top = frame.Top();
    PMReal right = frame.Right();
    PMReal bottom = frame.Bottom();
    bool16 shown = IsVisible();
    stream.XferReal(left);
    stream.XferReal(top);
    stream.XferReal(right);
    stream.XferReal(bottom);
    stream.XferBool(shown);
    if (!stream.IsReading() || stream.IsBad()) {
        return;
    }
    SetFrame(PMRect(left, top, right, bottom), kFalse);
    Show(shown);
}

namespace host {
HOST_REGISTER_PERSISTENT_IMPLEMENTATION(PalettePanelView, kPalettePanelViewImpl);
}  // namespace host
