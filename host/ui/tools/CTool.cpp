/*
 * Stores a tool's flag word, two numbers, name and tool-box widget. The widget is set either with
 * an action or with a widget ID, and the other ID is left default.
 */
#include "host/ui/tools/CTool.h"

CTool::CTool(IPMUnknown* boss, int32 flags, int16 first, int16 second)
    : CPMUnknown<ITool>(boss), mFlags(flags), mFirst(first), mSecond(second)
{}

void CTool::Init(int32 group, int32 position)
{
    // Only the group and position change. The action, widget ID and frame keep whatever InitWidget
    // last set.
    mWidget.mGroup = group;
    mWidget.mPosition = position;
}

void CTool::InitWidget(ActionID action, int32 group, int32 position, const PMRect& frame)
{
    mWidget = ToolBoxWidget{action, WidgetID(), group, position, frame};
}

void CTool::InitWidget(WidgetID widget, int32 group, int32 position, const PMRect& frame)
{
    mWidget = ToolBoxWidget{ActionID(), widget, group, position, frame};
}

bool16 CTool::IsToolOfType(uint32 toolType) const
{
    return toolType == GetToolType() ? kTrue : kFalse;
}
