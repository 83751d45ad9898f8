#pragma once

#include "host/core/IPMUnknown.h"
#include "host/core/ids/ShellIDs.h"
#include "host/ui/dialogs/IDialog.h"

class RsrcSpec;

// The dialog manager on the application boss (0x11C).
class IDialogMgr : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDIALOGMGR;

    // A new dialog of the view resource `spec` names, with a reference for the caller; nil when
    // no resource table defines that view, when the resource type is not 'VIEW', and (for now)
    // for every view: the stand-in does not make dialogs yet.
    virtual IDialog* CreateNewDialog(const RsrcSpec& spec, IDialog::DialogType type,
                                     bool16 isResizable = kFalse, bool16 isMovable = kTrue,
                                     bool16 isPalette = kFalse) = 0;
};
