#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/core/objectmodel/IPMUnknown.h"

class PlugIn;

// A plug-in for the XML structure tests: a persistent number added to the element class, as
// the real plug-in adds its format map, field map and frame definition to elements.
constexpr uint32 kXMLTestPrefix = 0x7B0000;

constexpr PluginID kXMLTestPluginID{kXMLTestPrefix};
constexpr PMIID IID_ITESTELEMENTVALUE{kXMLTestPrefix + 0x01};
constexpr ImplementationID kTestElementValueImpl{kXMLTestPrefix + 0x01};

// A number on every element; 0 at first.
class ITestElementValue : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITESTELEMENTVALUE;

    virtual void Set(int32 value) = 0;
    virtual int32 Get() const = 0;
};

const PlugIn* GetXMLTestPlugIn();
