#pragma once

#include "host/core/base/Types.h"
#include "host/core/geometry/PMRect.h"
#include "host/core/ids/ToolIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class PMString;

// A four-character code, as tool types are written ("none").
constexpr uint32 FourCharCode(const char (&code)[5])
{
    return (uint32(static_cast<unsigned char>(code[0])) << 24) |
           (uint32(static_cast<unsigned char>(code[1])) << 16) |
           (uint32(static_cast<unsigned char>(code[2])) << 8) |
           uint32(static_cast<unsigned char>(code[3]));
}

// A tool of the tool box (on a tool boss derived from kToolBoss; the tool registry makes one
// per session). The registry calls Init once, with the tool's place in the tool box; the tool
// names itself and describes its tool-box widget there. DisplayOptions runs when the user asks
// for the tool's options (a double click on its tool-box widget). Tools derive from CTool.
class ITool : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITOOL;

    static constexpr uint32 kNoToolType = FourCharCode("none");

    // The tool's tool-box widget as InitWidget recorded it: either an action (the tool's
    // shortcut) or a widget ID names it; the place is the one Init was given.
    struct ToolBoxWidget {
        ActionID mAction;
        WidgetID mWidget;
        int32 mGroup = 0;
        int32 mPosition = 0;
        PMRect mFrame;
    };

    // Called once by the registry: `group` is the tool's group in the tool box (its place in
    // the registry), `position` its place in the group (0).
    virtual void Init(int32 group, int32 position) = 0;

    // The name is kept as given (usually a localisation key, translated when shown).
    virtual PMString GetName() const = 0;
    virtual void SetName(const PMString& name) = 0;

    virtual void InitWidget(ActionID action, int32 group, int32 position, const PMRect& frame) = 0;
    virtual void InitWidget(WidgetID widget, int32 group, int32 position, const PMRect& frame) = 0;
    virtual ToolBoxWidget GetToolBoxWidget() const = 0;

    // The tool's options, and its alternative options (with a modifier key); 0 when shown.
    virtual ErrorCode DisplayOptions() = 0;
    virtual ErrorCode DisplayAltOptions() = 0;

    virtual bool16 IsToolOfType(uint32 toolType) const = 0;
    virtual uint32 GetToolType() const = 0;

    // The values the tool was constructed with (see CTool), as kept.
    virtual int32 GetToolFlags() const = 0;
};
