/*
 * Builds a test plug-in that adds an interface-less implementation under IID_ILAYOUTFRAMEDATA to
 * kPageItemBoss, so every page item answers that interface. GetLayoutFrameDataDoublePlugIn hands
 * out the single static PlugIn.
 */
#include "tests/binding/frames/LayoutFrameDataDouble.h"

#include "host/core/CPMUnknown.h"
#include "host/core/ClassDefinition.h"
#include "host/core/FactoryRecord.h"
#include "host/core/PlugIn.h"
#include "host/core/ids/LayoutIDs.h"

// The plug-in and implementation IDs share this prefix; the implementation is prefix + 1.
static constexpr uint32 kLayoutFrameDoublePrefix = 0x760000;
static constexpr PluginID kLayoutFrameDoublePluginID{kLayoutFrameDoublePrefix};
static constexpr ImplementationID kLayoutFrameDataDoubleImpl{kLayoutFrameDoublePrefix + 0x01};

static FactoryList gLayoutFrameDoubleFactoryList;

class LayoutFrameDataDouble final : public CPMUnknown<ILayoutFrameDataDouble> {
public:
    explicit LayoutFrameDataDouble(IPMUnknown* boss) : CPMUnknown<ILayoutFrameDataDouble>(boss) {}
};

VL_REGISTER_IMPLEMENTATION(gLayoutFrameDoubleFactoryList, LayoutFrameDataDouble,
                           kLayoutFrameDataDoubleImpl);

static constexpr InterfaceEntry kPageItemInterfaces[] = {
    {IID_ILAYOUTFRAMEDATA, kLayoutFrameDataDoubleImpl},
};
static constexpr AddInDefinition kAddIns[] = {
    {kPageItemBoss, kPageItemInterfaces},
};
static constexpr PluginResources kResources = PluginResources().AddIns(kAddIns);

// Never set: the keep function refers to the record without doing anything.
static volatile int16 sKeepFlag = 0;

// Passed to the PlugIn so the factory record is referenced and kept linked, even though the call
// never runs.
static void KeepLayoutFrameDoubleRecords()
{
    if (sKeepFlag != 0) {
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(LayoutFrameDataDouble));
    }
}

static PlugIn sPlugIn(kLayoutFrameDoublePluginID, gLayoutFrameDoubleFactoryList, kResources,
                      &KeepLayoutFrameDoubleRecords);

// The returned pointer is to a static object that lives for the whole program.
const PlugIn* GetLayoutFrameDataDoublePlugIn()
{
    return &sPlugIn;
}
