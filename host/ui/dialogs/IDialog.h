#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/DialogIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <vector>

class IControlView;

// A dialog made from a view resource by the dialog manager (IDialogMgr): the dialog boss is the
// root widget of the view, so its panel (IControlView, IPanelControlData) and its data are on
// the same boss and stay readable after the dialog closed, as long as someone holds it.
//
// Open: the controller's InitializeDialogFields, then the observer's AutoAttach. A modal dialog
// then runs the scripted user queued for its resource ID (IDialogUsers) inside the open, so the
// dialog is answered before Open returns and a later WaitForDialog returns at once; a modal open
// without a queued user, or a user that leaves the dialog open, fails the test naming the
// resource ID and the dialog is cancelled. A modeless dialog stays open for the test to drive.
//
// OK (PressOK, or a press of its kOKButtonWidgetID button heard by CDialogObserver): first the
// host's check of the number boxes that have a range (FindRefusedNumberBox: a refused box
// raises an error alert naming the box and its range and keeps the dialog open on it), then
// the controller's ValidateDialogFields; a widget ID keeps the dialog open with that widget
// highlighted and is answered to the user; the null widget ID applies (ApplyDialogFields) and
// closes. Cancel closes without applying. Closing runs the observer's AutoDetach.
class IDialog : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDIALOG;

    enum DialogType : int32 {
        kModeless = 0,
        kMovableModal = 1,
    };

    // Opens the dialog (nothing when it is open); the owner window is not used.
    virtual void Open(IPMUnknown* ownerWindow = nullptr, bool16 selectHighlight = kTrue) = 0;
    // Returns when a modal dialog has been closed: at once, its user ran inside Open. Each wait
    // is recorded with its argument and changes nothing.
    virtual void WaitForDialog(bool16 allowIdleTasks = kFalse) = 0;
    // The arguments of the waits so far, in order.
    virtual std::vector<bool16> GetWaits() const = 0;
    // Closes without applying (nothing when it is closed).
    virtual void Close() = 0;
    virtual bool16 IsOpen() const = 0;

    // The dialog's panel: the control view of this boss (borrowed).
    virtual IControlView* GetDialogPanel() = 0;
    virtual DialogType GetDialogType() const = 0;
    virtual PluginID GetPluginID() const = 0;
    virtual RsrcID GetResourceID() const = 0;

    // The user's buttons. PressOK answers the widget the validation refused (the dialog stays
    // open), or the null widget ID when the dialog applied and closed (or was not open).
    virtual WidgetID PressOK() = 0;
    virtual void PressCancel() = 0;
    // The widget the last OK's validation refused; the null widget ID after an accepted OK.
    virtual WidgetID GetRefusedWidget() const = 0;

    // A setting an opener may make on the dialog before it opens it (true at first): recorded
    // for whoever asks, it changes nothing about the dialog.
    virtual void SetExtraSetting(bool16 value) = 0;
    virtual bool16 GetExtraSetting() const = 0;
    // Set by the dialog manager when it makes the dialog.
    virtual void SetUp(PluginID plugIn, RsrcID resourceID, DialogType type) = 0;
};
