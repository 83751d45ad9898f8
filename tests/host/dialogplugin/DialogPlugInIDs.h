#pragma once

#include "host/core/base/TypedID.h"

// IDs of the dialog plug-in module: the "Ask" action, which opens the name dialog (a name box,
// OK and Cancel; an empty name is refused) and, when it is confirmed, greets the name given.
constexpr uint32 kDialogPlugInPrefix = 0x770000;

constexpr PluginID kDialogPlugInID{kDialogPlugInPrefix};
constexpr ClassID kDialogPlugInActionBoss{kDialogPlugInPrefix + 0x01};
constexpr ClassID kDialogPlugInDialogBoss{kDialogPlugInPrefix + 0x02};
constexpr ImplementationID kDialogPlugInActionImpl{kDialogPlugInPrefix + 0x01};
constexpr ImplementationID kDialogPlugInControllerImpl{kDialogPlugInPrefix + 0x02};
constexpr ActionID kDialogPlugInAskAction{kDialogPlugInPrefix + 0x01};
constexpr RsrcID kDialogPlugInNameDialogView{100};
constexpr WidgetID kDialogPlugInNameDialogWidgetID{kDialogPlugInPrefix + 0x01};
constexpr WidgetID kDialogPlugInNameBoxWidgetID{kDialogPlugInPrefix + 0x02};
