/*
 * Registers the plug-in with a registrar that keeps the address of each factory record it is
 * handed, a copy of its resources and a log of the calls in order. The tests check record IDs
 * against the plug-in's prefix range, their uniqueness and their three function pointers, that
 * resources come last, that the keep function changes nothing, and that the one English string
 * table has unique prefixed keys with non-empty text.
 */
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/PlugIn.h"
#include "resources/VLID.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

// Collects what the plug-in hands over when it registers.
class CollectingRegistrar final : public IPlugInRegistrar {
public:
    void AddImplementation(const FactoryRecord& record) override
    {
        // Only the address is kept, so later tests compare the very same records, not copies.
        mRecords.push_back(&record);
        mLog << "record ";
    }
    void AddResources(PluginID plugIn, const PluginResources& resources) override
    {
        mLog << "resources of " << plugIn;
        mResources = resources;
    }

    std::vector<const FactoryRecord*> mRecords;
    PluginResources mResources;
    std::ostringstream mLog;
};

TEST(VLPlugIn, HandsEveryRecordUnderItsPrefixThenItsResources)
{
    PlugIn* plugIn = GetPlugIn();
    ASSERT_NE(plugIn, nullptr);
    EXPECT_EQ(plugIn->GetPluginID(), kVLPluginID);
    CollectingRegistrar registrar;
    plugIn->Register(registrar);
    ASSERT_FALSE(registrar.mRecords.empty());
    std::set<ImplementationID> ids;
    for (const FactoryRecord* record : registrar.mRecords) {
        SCOPED_TRACE(::testing::PrintToString(record->mImplementationID));
        EXPECT_GE(record->mImplementationID.Get(), kVLPrefix);
        // The range is half-open: IDs fill the 0x10000 values from kVLPrefix up to kVLPrefix +
        // 0xFFFF.
        EXPECT_LT(record->mImplementationID.Get(), kVLPrefix + 0x10000);
        EXPECT_TRUE(ids.insert(record->mImplementationID).second);
        EXPECT_NE(record->mCreate, nullptr);
        EXPECT_NE(record->mDestroy, nullptr);
        EXPECT_NE(record->mSize, nullptr);
    }
    const std::string log = registrar.mLog.str();
    // Everything from the first "resources" on must be that one entry, so no record is logged
    // after the resources and they are not handed twice.
    EXPECT_EQ(log.substr(log.find("resources")), "resources of PluginID(0x3b7c00)");
}

TEST(VLPlugIn, CallingTheKeepFunctionHasNoEffect)
{
    CollectingRegistrar before;
    GetPlugIn()->Register(before);
    VLKeepFactoryRecords();
    CollectingRegistrar after;
    GetPlugIn()->Register(after);
    // Pointer vectors compare equal only with the same records at the same addresses in the same
    // order.
    EXPECT_EQ(before.mRecords, after.mRecords);
}

TEST(VLPlugIn, HandsAnEnglishTextForEachOfItsKeysOnce)
{
    CollectingRegistrar registrar;
    GetPlugIn()->Register(registrar);
    ASSERT_EQ(registrar.mResources.GetStringTables().size(), 1u);
    const StringTable& english = registrar.mResources.GetStringTables()[0];
    EXPECT_EQ(std::string(english.mLocale), kEnglishLocale);
    ASSERT_FALSE(english.mEntries.empty());
    std::set<std::string> keys;
    for (const StringTableEntry& entry : english.mEntries) {
        const std::string key = entry.mKey;
        SCOPED_TRACE(key);
        // rfind from position 0 matches only at the start, so this checks the key begins with the
        // prefix.
        EXPECT_EQ(key.rfind("0x3b7c00k", 0), 0u);
        EXPECT_TRUE(keys.insert(key).second);
        EXPECT_FALSE(std::string(entry.mText).empty());
    }
}
