/*
 * Defines a test plug-in that adds a persistent integer value to every page item. It also
 * registers a hook class that appends an entry to gPageItemHookLog when page items are about to be
 * deleted or have been duplicated. When gPageItemHookFails is set, the hook also sets the global
 * error code to kFailure. The implementations register into gLayoutTestFactoryList, and the
 * resource tables map each interface to an implementation. sPlugIn ties together the plug-in ID,
 * the factory list, the resources and the keep function, and GetLayoutTestPlugIn returns it.
 */
#include "tests/host/document/layout/LayoutTestPlugIn.h"

#include "host/core/commands/ErrorUtils.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/ids/ServiceIDs.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/ClassDefinition.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/services/CServiceProvider.h"
#include "host/core/streams/IPMStream.h"
#include "host/document/layout/IPageItemHook.h"

FactoryList gLayoutTestFactoryList;
std::string gPageItemHookLog;
bool gPageItemHookFails = false;

class TestItemValue final : public CPMUnknown<ITestItemValue> {
public:
    explicit TestItemValue(IPMUnknown* boss) : CPMUnknown<ITestItemValue>(boss) {}

    void Set(int32 value) override
    {
        // PreDirty runs before the write so that the database sees the object as changing before
        // mValue changes.
        PreDirty();
        mValue = value;
    }
    int32 Get() const override { return mValue; }

    // Reading and writing move the same single int32, so what is stored is exactly mValue.
    void ReadWrite(IPMStream& stream, ImplementationID) { stream.XferInt32(mValue); }

private:
    int32 mValue = 0;
};

VL_REGISTER_PERSISTENT_IMPLEMENTATION(gLayoutTestFactoryList, TestItemValue, kTestItemValueImpl);

class RecordingHookProvider final : public CServiceProvider {
public:
    explicit RecordingHookProvider(IPMUnknown* boss) : CServiceProvider(boss) {}

    // Answering kPageItemHookService lets the host find this boss as a page item hook.
    ServiceID GetServiceID() override { return kPageItemHookService; }
};

VL_REGISTER_IMPLEMENTATION(gLayoutTestFactoryList, RecordingHookProvider,
                           kRecordingHookProviderImpl);

class RecordingHook final : public CPMUnknown<IPageItemHook> {
public:
    explicit RecordingHook(IPMUnknown* boss) : CPMUnknown<IPageItemHook>(boss) {}

    void WillDeletePageItems(const UIDList& items) override
    {
        gPageItemHookLog += "delete";
        for (UID uid : items.GetUIDs()) {
            // Deleting UIDs 12 and 13 logs "delete #12 #13; ".
            gPageItemHookLog += " #" + std::to_string(uid.Get());
        }
        Finish();
    }
    void DidDuplicatePageItems(const UIDList& originals, const UIDList& copies) override
    {
        gPageItemHookLog += "duplicate";
        // Copies are read at the same index as their originals, so a pair logs as "duplicate
        // #5>#9; ".
        for (int32 i = 0; i < originals.Length(); ++i) {
            gPageItemHookLog += " #" + std::to_string(originals.At(i).Get()) + ">#" +
                                std::to_string(copies.At(i).Get());
        }
        Finish();
    }

private:
    static void Finish()
    {
        gPageItemHookLog += "; ";
        // Tests set this global to make the hook report failure through the global error code
        // after logging.
        if (gPageItemHookFails) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
        }
    }
};

VL_REGISTER_IMPLEMENTATION(gLayoutTestFactoryList, RecordingHook, kRecordingHookImpl);

static constexpr InterfaceEntry kPageItemInterfaces[] = {
    {IID_ITESTITEMVALUE, kTestItemValueImpl},
};
static constexpr InterfaceEntry kHookInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kRecordingHookProviderImpl},
    {IID_IPAGEITEMHOOK, kRecordingHookImpl},
};
// The hook boss has no parent class and carries both the service provider and the hook interface.
static constexpr ClassDefinition kLayoutTestPlugInClasses[] = {
    {kRecordingHookBoss, kInvalidClass, kHookInterfaces},
};
// The add-in puts ITestItemValue on kPageItemBoss, so every page item carries the value.
static constexpr AddInDefinition kLayoutTestPlugInAddIns[] = {
    {kPageItemBoss, kPageItemInterfaces},
};
static constexpr PluginResources kLayoutTestPlugInResources =
    PluginResources().Classes(kLayoutTestPlugInClasses).AddIns(kLayoutTestPlugInAddIns);

// Never set: the keep function refers to every record without doing anything.
static volatile int16 sKeepFlag = 0;

static void KeepLayoutTestRecords()
{
    if (sKeepFlag != 0) {
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestItemValue));
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(RecordingHookProvider));
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(RecordingHook));
    }
}

static PlugIn sPlugIn(kLayoutTestPluginID, gLayoutTestFactoryList, kLayoutTestPlugInResources,
                      &KeepLayoutTestRecords);

const PlugIn* GetLayoutTestPlugIn()
{
    return &sPlugIn;
}
