#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <string>

class PlugIn;

// A plug-in for the layout tests: a persistent number added to every page item (as the real
// plug-in adds its data), and a hook of the kind other host areas offer, which records what it
// hears and can be told to fail.
constexpr uint32 kLayoutTestPrefix = 0x7C0000;

constexpr PluginID kLayoutTestPluginID{kLayoutTestPrefix};
constexpr PMIID IID_ITESTITEMVALUE{kLayoutTestPrefix + 0x01};
constexpr ImplementationID kTestItemValueImpl{kLayoutTestPrefix + 0x01};
constexpr ImplementationID kRecordingHookProviderImpl{kLayoutTestPrefix + 0x02};
constexpr ImplementationID kRecordingHookImpl{kLayoutTestPrefix + 0x03};
constexpr ClassID kRecordingHookBoss{kLayoutTestPrefix + 0x10};

// A number on every page item; 0 at first.
class ITestItemValue : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITESTITEMVALUE;

    virtual void Set(int32 value) = 0;
    virtual int32 Get() const = 0;
};

// What the hook heard: "delete #3 #4; duplicate #5>#9 #6>#10; ".
extern std::string gPageItemHookLog;
// When set, the hook sets the global error code 1 after recording.
extern bool gPageItemHookFails;

const PlugIn* GetLayoutTestPlugIn();
