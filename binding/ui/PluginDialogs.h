#pragma once

#include "host/core/base/TypedID.h"
#include "host/ui/dialogs/IDialog.h"

class ResourceRef;

// Dialogs made from view resources, through the application's dialog manager (0x11C).

// A new dialog of the plug-in's own view resource `resourceID` in the current locale (a view of
// another locale may stand in), of the given type; with a reference for the caller, not open
// yet. Nil as CreateDialogFromSpec answers it.
IDialog* CreatePluginDialog(RsrcID resourceID, IDialog::DialogType dialogType);

// A new dialog of the view resource that `resource` names (resizable, movable, not a
// palette); with a reference for the caller, not open yet. Nil without an application or dialog
// manager, or when the manager makes none (no such view, or a view that is no dialog).
IDialog* CreateDialogFromSpec(const ResourceRef& resource, IDialog::DialogType dialogType);
