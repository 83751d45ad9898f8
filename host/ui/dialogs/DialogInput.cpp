/*
 * Acts like a user pressing a dialog's OK or Cancel button, through the button when the view has
 * one and through the dialog otherwise.
 */
#include "host/ui/dialogs/DialogInput.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/dialogs/IDialog.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/WidgetInput.h"

namespace host {

WidgetID PressDialogButton(IDialog& dialog, bool ok)
{
    if (!dialog.IsOpen()) {
        return WidgetID();
    }
    InterfacePtr<IPanelControlData> tree(dialog.GetDialogPanel(), UseDefaultIID());
    IControlView* button = tree ? tree->FindWidget(ok ? kOKButtonWidgetID : kCancelButtonWidgetID,
                                                   IPanelControlData::kWholeTree)
                                : nullptr;
    if (button) {
        PressButton(button);
    } else if (ok) {
        dialog.PressOK();
    } else {
        dialog.PressCancel();
    }
    // Only an OK that left the dialog open reports a refusal; a cancel or an accepted OK answers
    // the null ID.
    return ok && dialog.IsOpen() ? dialog.GetRefusedWidget() : WidgetID();
}

}  // namespace host
