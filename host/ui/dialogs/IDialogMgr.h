#pragma once

#include "host/core/ids/ShellIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/ui/dialogs/IDialog.h"

class ResourceRef;

// The dialog manager on the application boss (0x11C). It keeps the open dialogs (a reference
// each, so a modeless dialog whose opener let go stays open); the host closes those still open
// when it stops (CloseAll).
class IDialogMgr : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDIALOGMGR;

    // A new dialog of the view resource that `resource` names, with a reference for the caller;
    // nil when the resource type is not 'VIEW', when no resource table of that plug-in defines
    // the view, when the view's root widget is no dialog boss (its class does not derive from
    // kDialogBoss), or when the widget tree cannot be made. The dialog is not open yet. Views are
    // the same in every locale.
    virtual IDialog* CreateNewDialog(const ResourceRef& resource, IDialog::DialogType type,
                                     bool16 isResizable = kFalse, bool16 isMovable = kTrue,
                                     bool16 isPalette = kFalse) = 0;

    // The open dialogs, in the order they opened (IDialog calls the first two).
    virtual void DialogOpened(IDialog* dialog) = 0;
    virtual void DialogClosed(IDialog* dialog) = 0;
    virtual int32 GetOpenDialogCount() const = 0;
    // The most recently opened dialog of that resource, with a reference for the caller; null
    // when none is open.
    virtual IDialog* QueryOpenDialog(RsrcID resourceID) const = 0;
    // Closes every open dialog without applying, the last opened first.
    virtual void CloseAll() = 0;
};
