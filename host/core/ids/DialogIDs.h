#pragma once

#include "host/core/base/TypedID.h"

// IDs of dialogs: the dialog boss with its data, the dialog controller, the dialog observer and
// the scripted users that answer modal dialogs. Numbers of the stand-in's own are 0x3D60 to
// 0x3D7F; the others are the host numbers the plug-in uses.

// The dialog controller on a dialog boss (the plug-in's CDialogController).
constexpr PMIID IID_IDIALOGCONTROLLER{0x62A};
// Data a dialog boss carries for its opener: a list of texts and a list of points (the
// boolean data, IID_IBOOLDATA 0x1003, tells a confirmed dialog from a cancelled one).
constexpr PMIID IID_ISTRINGLISTDATA{0x102B};
constexpr PMIID IID_IPOINTLISTDATA{0x100D};
constexpr ImplementationID kStringListDataImpl{0x102B};
constexpr ImplementationID kPointListDataImpl{0x100D};

constexpr PMIID IID_IDIALOG{0x3D60};
constexpr PMIID IID_IDIALOGUSERS{0x3D61};

// The host's dialog boss: a panel widget with IDialog, the dialog data and the host's dialog
// observer. A plug-in's dialog class derives from it and adds its controller, its own
// observer and its data; its view resource's root widget names that class.
constexpr ClassID kDialogBoss{0x3D60};

constexpr ImplementationID kDialogImpl{0x3D60};
constexpr ImplementationID kDialogObserverImpl{0x3D61};
constexpr ImplementationID kDialogUsersImpl{0x3D62};

// The OK and Cancel buttons of a dialog's view: the host's dialog observer hears their presses.
constexpr WidgetID kOKButtonWidgetID{0x3D60};
constexpr WidgetID kCancelButtonWidgetID{0x3D61};
