#pragma once

#include "host/ui/events/IEvent.h"

namespace host {

// The host's event: a plain value made by the host's input handling (see MouseInput).
class InputEvent final : public IEvent {
public:
    InputEvent(EventType type, const PMPoint& where, int32 clickCount = 0)
        : mType(type), mWhere(where), mClickCount(clickCount)
    {}

    InputEvent& WithShift(bool shift)
    {
        mShift = shift ? kTrue : kFalse;
        return *this;
    }

    EventType GetType() const override { return mType; }
    PMPoint GlobalWhere() const override { return mWhere; }
    bool16 ShiftKeyDown() const override { return mShift; }
    bool16 CmdKeyDown() const override { return kFalse; }
    int32 GetClickCount() const override { return mClickCount; }

private:
    EventType mType;
    PMPoint mWhere;
    int32 mClickCount;
    bool16 mShift = kFalse;
};

}  // namespace host
