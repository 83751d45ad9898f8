#pragma once

#include "host/core/TypedID.h"

// IDs of the test plug-in, which proves registration through both plug-in forms and gives the
// runner actions to list and choose.
constexpr uint32 kTestPlugInPrefix = 0x7E0000;

constexpr PluginID kTestPlugInID{kTestPlugInPrefix};
constexpr PMIID IID_ITESTPLUGINDATA{kTestPlugInPrefix + 0x01};
constexpr ImplementationID kTestPlugInDataImpl{kTestPlugInPrefix + 0x01};

// Three actions, performed by one component: greeting (always enabled) and farewell (enabled
// while a document is in front) each show an information alert with their name; asking opens
// the name dialog and, when it is confirmed, greets the name given.
constexpr ClassID kTestPlugInActionsBoss{kTestPlugInPrefix + 0x01};
constexpr ImplementationID kTestPlugInActionsImpl{kTestPlugInPrefix + 0x02};
constexpr ActionID kTestPlugInGreetAction{kTestPlugInPrefix + 0x01};
constexpr ActionID kTestPlugInFarewellAction{kTestPlugInPrefix + 0x02};
constexpr ActionID kTestPlugInAskAction{kTestPlugInPrefix + 0x03};

// The name dialog: a name box, OK and Cancel; an empty name is refused.
constexpr ClassID kTestPlugInDialogBoss{kTestPlugInPrefix + 0x02};
constexpr ImplementationID kTestPlugInDialogControllerImpl{kTestPlugInPrefix + 0x03};
constexpr RsrcID kTestPlugInNameDialogView{100};
constexpr WidgetID kTestPlugInNameDialogWidgetID{kTestPlugInPrefix + 0x01};
constexpr WidgetID kTestPlugInNameBoxWidgetID{kTestPlugInPrefix + 0x02};
