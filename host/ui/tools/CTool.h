#pragma once

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/strings/PMString.h"
#include "host/ui/tools/ITool.h"

// The host's tool base: it keeps the name, the tool-box widget and the values it is
// constructed with (a flag word and two numbers, kept as given and not interpreted). Init
// keeps the tool-box place for a widget without an action or widget ID; the options do nothing
// and answer 0; the tool type is ITool::kNoToolType. Tools override what they need.
class CTool : public CPMUnknown<ITool> {
public:
    explicit CTool(IPMUnknown* boss) : CTool(boss, 0, 0, 0) {}
    CTool(IPMUnknown* boss, int32 flags, int16 first, int16 second);

    void Init(int32 group, int32 position) override;

    PMString GetName() const override { return mName; }
    void SetName(const PMString& name) override { mName = name; }

    void InitWidget(ActionID action, int32 group, int32 position, const PMRect& frame) override;
    void InitWidget(WidgetID widget, int32 group, int32 position, const PMRect& frame) override;
    ToolBoxWidget GetToolBoxWidget() const override { return mWidget; }

    ErrorCode DisplayOptions() override { return kSuccess; }
    ErrorCode DisplayAltOptions() override { return kSuccess; }

    bool16 IsToolOfType(uint32 toolType) const override;
    uint32 GetToolType() const override { return kNoToolType; }

    int32 GetToolFlags() const override { return mFlags; }
    int16 GetFirstValue() const { return mFirst; }
    int16 GetSecondValue() const { return mSecond; }

private:
    int32 mFlags;
    int16 mFirst;
    int16 mSecond;
    PMString mName;
    ToolBoxWidget mWidget;
};
