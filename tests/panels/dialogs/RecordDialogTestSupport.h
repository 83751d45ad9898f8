#pragma once

#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/DialogRobot.h"
#include "resources/VLActions.h"
#include "resources/VLDialogIDs.h"
#include "tests/panels/records/RecordListTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace recorddialogtest {

inline const std::string kP1 = "\u25CF [ ]P-1 Kettle";
inline const std::string kP2 = "\u25CF [ ]P-2 Spade";
inline const std::string kP3 = "\u25CF [ ]P-3 Toaster";

// How often the message was heard.
inline int CountOf(const std::vector<host::Broadcast>& heard, ClassID message)
{
    return static_cast<int>(
        std::count_if(heard.begin(), heard.end(), [message](const host::Broadcast& broadcast) {
            return broadcast.mMessage == message;
        }));
}

// The record list over a folder with the shop's three records ("shop.xml") and two letter
// records ("letters.xml"), and the record list's dialogs opened as the user opens them.
class RecordDialogTest : public recordlisttest::RecordListTest {
protected:
    void SetUp() override
    {
        RecordListTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        mShopFolder = mHost.PathOf("shop");
        std::filesystem::create_directories(mShopFolder);
        for (const char* name : {"shop.xml", "letters.xml"}) {
            std::filesystem::copy_file(recordlisttest::FixturePath(name), mShopFolder + "/" + name);
        }
    }

    // Shows the panel, chooses the shop's folder and then the file.
    void ShowFile(const std::string& file)
    {
        ShowPanel();
        mHost.QueueChooserAnswer(mShopFolder);
        ASSERT_TRUE(mPanel->Click(kVLRcLstDataFolderButtonWidgetID));
        ASSERT_TRUE(mPanel->Choose(kVLRcLstDataFileWidgetID, file));
    }
    void ShowShop() { ShowFile("shop.xml"); }

    // The sort order dialog from the panel's menu, answered by `script`.
    void OpenSortOrder(std::function<void(host::DialogRobot&)> script)
    {
        mHost.Expect(kVLSortOrderDialogRsrcID, std::move(script));
        EXPECT_EQ(mPalettes.ChooseMenuItem(kVLRecordListPanelMenu, kVLSortOrderActionID),
                  IActionManager::ChooseResult::kPerformed);
    }
    // The record filter dialog from the panel's filter button, answered by `script`.
    void OpenRecordFilter(std::function<void(host::DialogRobot&)> script)
    {
        mHost.Expect(kVLRecordFilterDialogRsrcID, std::move(script));
        EXPECT_TRUE(mPanel->Click(kVLRcLstFilterButtonWidgetID));
    }

    std::string StoredKeys(const std::string& format = "Shop")
    {
        return mData->GetSortKeys(PMString(format.c_str()));
    }
    int32 StoredOrder(const std::string& format = "Shop")
    {
        return mData->GetSortOrder(PMString(format.c_str()));
    }
    void StoreSort(const std::string& keys, int32 order, const std::string& format = "Shop")
    {
        mHost.Call([&] {
            mData->SetSortKeys(PMString(format.c_str()), keys);
            mData->SetSortOrder(PMString(format.c_str()), order);
        });
    }

    std::string mShopFolder;
};

}  // namespace recorddialogtest
