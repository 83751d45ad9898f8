#pragma once

#include "host/core/objectmodel/IPMUnknown.h"
#include "tests/host/testkit/SessionTestIDs.h"

#include <string>

// A persistent text the session test plug-in adds to documents and their workspaces: empty at
// first; setting another text calls PreDirty first. A note holding kInterruptsItsWriting sends
// its process SIGTERM while it is written, as a user interrupting a save in the middle of its
// serialisation, before any file is made.
constexpr const char* kInterruptsItsWriting = "sends SIGTERM while it is written";

class ITestNote : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITESTNOTE;

    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() const = 0;
};
