#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <string>

class PlugIn;

// A plug-in for the selection tests: a test suite declared as the real plug-in declares its
// suites, abstract on the abstract selection boss (it walks the integrator target's list from
// last to first) and concrete on the three concrete selection bosses, and two bosses of its own
// carrying the concrete suite, for the integrator target's script.
constexpr uint32 kSelectionTestPrefix = 0x7A0000;

constexpr PluginID kSelectionTestPluginID{kSelectionTestPrefix};
constexpr PMIID IID_ITESTSUITE{kSelectionTestPrefix + 0x01};
constexpr ImplementationID kTestSuiteASBImpl{kSelectionTestPrefix + 0x01};
constexpr ImplementationID kTestSuiteCSBImpl{kSelectionTestPrefix + 0x02};
constexpr ClassID kTestSuiteBossA{kSelectionTestPrefix + 0x01};
constexpr ClassID kTestSuiteBossB{kSelectionTestPrefix + 0x02};

class ITestSuite : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITESTSUITE;

    // A concrete suite names its boss ("layout", "text", "defaults", "A", "B"); the abstract
    // one joins the names of the concrete suites it reaches, in walk order ("B A").
    virtual std::string Names() const = 0;
};

const PlugIn* GetSelectionTestPlugIn();
