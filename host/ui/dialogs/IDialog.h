#pragma once

#include "host/core/IPMUnknown.h"
#include "host/core/Types.h"

// A dialog made from a view resource by the dialog manager (IDialogMgr). The stand-in does not
// make dialogs yet; the interface is what callers hold.
class IDialog : public IPMUnknown {
public:
    enum DialogType : int32 {
        kModeless = 0,
        kMovableModal = 1,
    };

    virtual void Open() = 0;
    // Returns when a modal dialog has been closed.
    virtual void WaitForDialog(bool16 allowIdleTasks = kFalse) = 0;
    virtual void Close() = 0;
};
