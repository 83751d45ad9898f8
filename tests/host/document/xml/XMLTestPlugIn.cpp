/*
 * Defines the XML test plug-in: one persistent implementation holding an int32, registered in this
 * module's factory list. It is added to the XML element class under IID_ITESTELEMENTVALUE, so each
 * element carries a number saved with it. The plug-in object is handed out by pointer for tests
 * that link it statically.
 */
#include "tests/host/document/xml/XMLTestPlugIn.h"

#include "host/core/ids/XMLIDs.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/ClassDefinition.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/streams/IPMStream.h"

FactoryList gXMLTestFactoryList;

class TestElementValue final : public CPMUnknown<ITestElementValue> {
public:
    explicit TestElementValue(IPMUnknown* boss) : CPMUnknown<ITestElementValue>(boss) {}

    void Set(int32 value) override
    {
        // PreDirty is called before mValue changes, and it is called even when the new value
        // equals the old one.
        PreDirty();
        mValue = value;
    }
    int32 Get() const override { return mValue; }

    // The same call reads or writes depending on the stream's direction, so the saved form is
    // exactly one int32.
    void ReadWrite(IPMStream& stream, ImplementationID) { stream.XferInt32(mValue); }

private:
    int32 mValue = 0;
};

VL_REGISTER_PERSISTENT_IMPLEMENTATION(gXMLTestFactoryList, TestElementValue, kTestElementValueImpl);

static constexpr InterfaceEntry kElementInterfaces[] = {
    {IID_ITESTELEMENTVALUE, kTestElementValueImpl},
};
static constexpr AddInDefinition kXMLTestPlugInAddIns[] = {
    {kXMLElementBoss, kElementInterfaces},
};
static constexpr PluginResources kXMLTestPlugInResources =
    PluginResources().AddIns(kXMLTestPlugInAddIns);

// Never set: the keep function refers to every record without doing anything.
static volatile int16 sXMLTestPlugInKeepFlag = 0;

static void KeepXMLTestRecords()
{
    if (sXMLTestPlugInKeepFlag != 0) {
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestElementValue));
    }
}

static PlugIn sXMLTestPlugInPlugIn(kXMLTestPluginID, gXMLTestFactoryList, kXMLTestPlugInResources,
                                   &KeepXMLTestRecords);

const PlugIn* GetXMLTestPlugIn()
{
    return &sXMLTestPlugInPlugIn;
}
