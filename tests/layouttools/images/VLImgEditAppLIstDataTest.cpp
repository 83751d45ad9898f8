/*
 * Tests the application-list data on a boss class of a test-only plug-in: the scan turns each
 * symbolic link in the plug-in resources folder into an entry named by the link and aliased to the
 * link's final target, and entries added by hand give menu texts. The fixture links the real and
 * the test plug-in into one host, creates the list object on the test boss in SetUp and drops it
 * before the host stops. entries() turns the whole list into sorted text, so expectations do not
 * depend on directory order. Scans and additions run inside mHost.Call.
 */
#include "layouttools/images/IvlImgEditAppListData.h"

#include "host/core/objectmodel/ClassDefinition.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/testkit/TestHost.h"
#include "tests/config/LoadTestSupport.h"

#include <gtest/gtest.h>

#include "host/core/objectmodel/InterfacePtr.h"
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The test hosts the plug-in's application list on a boss class of its own, apart from the
// image list's menu.
constexpr ClassID kAppListTestBoss{0x7F1000};
// The class's one interface entry maps IID_IVLIMGEDITAPPLISTDATA to kVLImgEditAppLIstDataImpl, and
// its parent is kInvalidClass, so SetUp's object offers just this implementation.
constexpr InterfaceEntry kAppListTestInterfaces[] = {
    {IID_IVLIMGEDITAPPLISTDATA, kVLImgEditAppLIstDataImpl},
};
constexpr ClassDefinition kAppListTestClasses[] = {
    {kAppListTestBoss, kInvalidClass, kAppListTestInterfaces},
};
FactoryList gAppListTestRecords;
PlugIn gAppListTestPlugIn(PluginID{0x7F1000}, gAppListTestRecords,
                          PluginResources().Classes(kAppListTestClasses), nullptr);

class VLImgEditAppLIstData : public ::testing::Test {
protected:
    // Both plug-ins are linked here, before Start runs in SetUp; without the test plug-in,
    // creating an object on kAppListTestBoss has no class to use.
    VLImgEditAppLIstData()
        : mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn()).LinkPlugIn(&gAppListTestPlugIn))
    {}

    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        mList = InterfacePtr<IvlImgEditAppListData>(
            CreateObject2<IvlImgEditAppListData>(GetObjectModelInstance(), kAppListTestBoss));
        ASSERT_NE(mList, nullptr);
    }
    void TearDown() override
    {
        // The interface reference is dropped before Stop, while the object model that created it
        // is still running.
        mList.reset();
        mHost.Stop();
    }

    std::string resources(const std::string& name) const
    {
        // The folder comes from the running host's settings, so paths built here are the ones the
        // scan reads.
        return mHost.GetSettings().mPluginResourcesFolder + "/" + name;
    }

    // "name -> alias" per entry, sorted (the scan keeps the file system's order).
    std::string entries() const
    {
        std::vector<std::string> lines;
        // Each entry becomes one line, e.g. "Painter -> <apps>/Painter.app" from the entry's name
        // and the POSIX path of its alias.
        for (int32 i = 0; i < mList->GetApplicationCount(); ++i) {
            lines.push_back(mList->GetApplicationName(i).GetUTF8String() + " -> " +
                            mList->GetApplicationAlias(i).GetPOSIXPath());
        }
        std::sort(lines.begin(), lines.end());
        std::string text;
        for (const std::string& line : lines) {
            // Every line, the last included, ends in "; ", which is why each expected string ends
            // that way.
            text += line + "; ";
        }
        return text;
    }

    host::TestHost mHost;
    InterfacePtr<IvlImgEditAppListData> mList;
};

}  // namespace

TEST_F(VLImgEditAppLIstData, ListsTheLinksOfTheResourcesFolderAndSkipsOtherItems)
{
    const std::string apps = mHost.PathOf("apps");
    // Painter.app is a directory reached by a directory link; viewer is a plain file reached
    // through a chain of two links.
    std::filesystem::create_directories(apps + "/Painter.app");
    WriteTestFile(apps + "/viewer", "#!/bin/sh\n");
    std::filesystem::create_directory_symlink(apps + "/Painter.app", resources("Painter"));
    // A link to a link is followed to the end.
    std::filesystem::create_symlink(apps + "/viewer", mHost.PathOf("viewer-link"));
    std::filesystem::create_symlink(mHost.PathOf("viewer-link"), resources("Viewer"));
    // A plain file and a folder sit beside the links and must give no entry.
    WriteTestFile(resources("notes.txt"), "not an application");
    std::filesystem::create_directory(resources("folder"));

    EXPECT_EQ(mList->GetApplicationCount(), 0);
    mHost.Call([&] { mList->ScanApplications(); });
    EXPECT_EQ(entries(), "Painter -> " + apps + "/Painter.app; Viewer -> " + apps + "/viewer; ");
    // A scanned entry's name is marked as not translatable, and its application path is left
    // empty.
    EXPECT_FALSE(mList->GetApplicationName(0).IsTranslatable());
    EXPECT_EQ(mList->GetApplicationPath(0), "");

    // A rescan starts from an empty list; a link that leads nowhere still gives an entry.
    std::filesystem::remove(resources("Painter"));
    // With Painter's link gone and viewer's target deleted, the rescan yields only Viewer, aliased
    // to its own link path because the chain now ends nowhere.
    std::filesystem::remove(apps + "/viewer");
    mHost.Call([&] { mList->ScanApplications(); });
    EXPECT_EQ(entries(), "Viewer -> " + resources("Viewer") + "; ");
}

TEST_F(VLImgEditAppLIstData, AFolderWithoutLinksOrNoFolderGivesNoEntry)
{
    // A folder holding only a non-link file gives a count of zero.
    WriteTestFile(resources("imageFilter.lst"), "## image-filter list file 1.0\n");
    mHost.Call([&] { mList->ScanApplications(); });
    EXPECT_EQ(mList->GetApplicationCount(), 0);

    // With the whole folder removed, the scan still ends with zero entries.
    std::filesystem::remove_all(mHost.GetSettings().mPluginResourcesFolder);
    mHost.Call([&] { mList->ScanApplications(); });
    EXPECT_EQ(mList->GetApplicationCount(), 0);
}

TEST_F(VLImgEditAppLIstData, MenuTextsNameTheApplicationAndIndexesOutsideTheListAnswerEmpty)
{
    mHost.Call([&] {
        // Index 7 lies past the list's end, yet the entry is still added: the count after both
        // calls is 2.
        mList->AddApplication(0, PMString("Painter"), IDFile::FromPOSIXPath("/apps/Painter.app"));
        mList->AddApplication(7, PMString("Viewer"), IDFile::FromPOSIXPath("/apps/viewer"));
    });
    ASSERT_EQ(mList->GetApplicationCount(), 2);
    // The open action's text is "Open with " followed by the entry's name, and is not
    // translatable.
    EXPECT_EQ(mList->GetOpenActionName(1).GetUTF8String(), "Open with Viewer");
    EXPECT_FALSE(mList->GetOpenActionName(1).IsTranslatable());
    EXPECT_EQ(mList->GetApplicationAlias(0).GetPOSIXPath(), "/apps/Painter.app");

    // -1 and 2 lie just outside the valid indexes 0 and 1; every getter answers an empty value
    // there.
    for (const int32 index : {-1, 2}) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(mList->GetApplicationName(index).IsEmpty());
        EXPECT_TRUE(mList->GetOpenActionName(index).IsEmpty());
        EXPECT_TRUE(mList->GetApplicationAlias(index).IsEmpty());
    }
}
