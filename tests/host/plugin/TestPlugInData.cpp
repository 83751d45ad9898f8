/*
 * Holds one persistent int32 for the test plug-in. SetNumber calls PreDirty before it writes, and
 * only when the value changes. ReadWrite moves the same field in either direction through
 * XferInt32.
 */
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/streams/IPMStream.h"
#include "tests/host/plugin/ITestPlugInData.h"
#include "tests/host/plugin/TestPlugInFactoryList.h"

class TestPlugInData final : public CPMUnknown<ITestPlugInData> {
public:
    explicit TestPlugInData(IPMUnknown* boss) : CPMUnknown<ITestPlugInData>(boss) {}

    void SetNumber(int32 number) override
    {
        // Setting the value it already holds returns before PreDirty, so no dirty mark is made.
        if (number == mNumber) {
            return;
        }
        PreDirty();
        mNumber = number;
    }
    int32 GetNumber() const override { return mNumber; }

    void ReadWrite(IPMStream& stream, ImplementationID) { stream.XferInt32(mNumber); }

private:
    int32 mNumber = 0;
};

VL_REGISTER_PERSISTENT_IMPLEMENTATION(gTestPlugInFactoryList, TestPlugInData, kTestPlugInDataImpl);
