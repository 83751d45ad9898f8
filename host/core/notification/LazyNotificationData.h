#pragma once

#include "host/core/base/TypedID.h"

#include <vector>

// What a lazy observer hears at the deferred delivery: the messages broadcast on the protocol
// since the last delivery, in order (a message broadcast twice appears twice).
class LazyNotificationData {
public:
    void Add(ClassID message) { mMessages.push_back(message); }
    const std::vector<ClassID>& GetMessages() const { return mMessages; }
    bool Contains(ClassID message) const
    {
        for (ClassID known : mMessages) {
            if (known == message) {
                return true;
            }
        }
        return false;
    }

private:
    std::vector<ClassID> mMessages;
};
