/*
 * Registers the icon check box's event handler. The press is left to the host, and the release
 * toggles the box's boolean data with redraw and notification.
 */
#include "panels/controls/CvlIconCheckBoxControlEH.h"

#include "common/VLFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/widgets/IBooleanControlData.h"
#include "resources/VLID.h"

bool16 CvlIconCheckBoxControlEH::LButtonDn(IEvent* e)
{
    return DVHostedWidgetEH::LButtonDn(e);
}

bool16 CvlIconCheckBoxControlEH::LButtonUp(IEvent* e)
{
    (void)DVHostedWidgetEH::LButtonUp(e);
    // Held: the box's observers may rebuild the list that holds it.
    InterfacePtr<IBooleanControlData> box(this, UseDefaultIID());
    if (box) {
        // The state is read after the host's release handling, so the flip starts from whatever
        // state that handling left.
        if (box->IsSelected()) {
            box->Deselect(/*invalidate=*/kTrue, /*notify=*/kTrue);
        } else {
            box->Select(/*invalidate=*/kTrue, /*notify=*/kTrue);
        }
    }
    // The release is reported as handled even when the box has no boolean data.
    return kTrue;
}

CREATE_PMINTERFACE(CvlIconCheckBoxControlEH, kCvlIconCheckBoxControlEHImpl);
