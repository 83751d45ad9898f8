#pragma once

#include "config/IvlDataRecordSetContena.h"
#include "config/IvlImageData.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/IWorkspace.h"
#include "host/testkit/PaletteActions.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TestImages.h"
#include "host/testkit/TreeRobot.h"
#include "host/testkit/WidgetRobot.h"
#include "layouttools/images/IImageListOptionData.h"
#include "layouttools/images/IImageListPanel.h"
#include "layouttools/images/IImgLstViewDataModel.h"
#include "resources/VLID.h"
#include "tests/config/LoadTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace imagelisttest {

// S-100 names one image in each of its three image fields; S-200 one in its photo field.
inline const char* const kImageListData = R"(<edition>
  <sale-items name="Garden">
    <sale-item item-id="S-100" item-name="Table lamp" format-ref="garden">
      <property name="PRICE" value="49.00"/>
      <property name="PHOTO" value="s-100.jpg"/>
      <property name="WHITE" value="s-100_wh.jpg"/>
      <property name="BLACK" value="s-100_bk.jpg"/>
    </sale-item>
    <sale-item item-id="S-200" item-name="Swing chair" format-ref="garden">
      <property name="PRICE" value="310.00"/>
      <property name="PHOTO" value="s-200.jpg"/>
    </sale-item>
  </sale-items>
  <format-def>
    <form id="garden" name="Garden">
      <field id="PRICE" seq="1" name="Price"/>
      <field id="PHOTO" seq="2" name="Photo" image="true"/>
      <field id="WHITE" seq="3" name="On white" image="true"/>
      <field id="BLACK" seq="4" name="On black" image="true"/>
    </form>
  </format-def>
</edition>
)";

// S-100's images in the order of its image record (its rows' order).
inline const std::vector<std::string> kS100Images = {"s-100.jpg", "s-100_bk.jpg", "s-100_wh.jpg"};

// A host running the plug-in with the data above loaded and the folder "images" (the three
// JPEG files of S-100, 100 x 100 pixels) as the only image folder; the image list panel is
// shown once SelectRecord has chosen a record.
class ImageListTest : public ::testing::Test {
protected:
    ImageListTest() : mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn())), mPalettes(mHost) {}

    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        mImages = mHost.PathOf("images");
        std::filesystem::create_directories(mImages);
        for (const std::string& name : kS100Images) {
            ASSERT_TRUE(
                host::WriteTestImage(mImages + "/" + name, host::TestImageFormat::kJPEG, 100, 100));
        }
        const std::string data = mHost.PathOf("data/garden.xml");
        std::filesystem::create_directories(mHost.PathOf("data"));
        WriteTestFile(data, kImageListData);
        UseImageFolders({mImages});
        mHost.Call([&] { Data()->SetDataFile(PMString(data)); });
        ASSERT_TRUE(Data()->IsLoaded());
    }
    void TearDown() override
    {
        mTree.reset();
        mPanel.reset();
        mHost.Stop();
    }

    // The host stopped (its workspace saved) and started again over the same folders; the
    // panel is to be shown again.
    void RestartHost()
    {
        mTree.reset();
        mPanel.reset();
        mHost.Stop();
        ASSERT_TRUE(mHost.Start());
    }

    template <class T>
    InterfacePtr<T> WorkspaceData() const
    {
        return InterfacePtr<T>(mHost.QueryWorkspace(), UseDefaultIID());
    }
    InterfacePtr<IvlDataRecordSetContena> Data() const
    {
        return WorkspaceData<IvlDataRecordSetContena>();
    }
    InterfacePtr<IImageListOptionData> Options() const
    {
        return WorkspaceData<IImageListOptionData>();
    }

    // The folders are the only image folders (not the data folder).
    void UseImageFolders(const std::vector<std::string>& folders)
    {
        std::vector<WideString> list;
        for (const std::string& folder : folders) {
            list.emplace_back(folder.c_str());
        }
        Options()->SetUseDataFolder(kFalse);
        Options()->SetFolderList(list);
    }

    void ShowPanel()
    {
        InterfacePtr<IControlView> panel = mPalettes.ShowPanel(kImageListPanelWidgetID);
        ASSERT_NE(panel, nullptr);
        mPanel = std::make_unique<host::WidgetRobot>(mHost, panel.get());
        mTree = std::make_unique<host::TreeRobot>(mHost, mPanel->Find(kImgLstTreeViewWidgetID));
    }
    void SelectRecord(const std::string& key)
    {
        mHost.Call([&] { Data()->SetSelectedRecords({PMString(key)}); });
    }
    // The panel shown and S-100 selected.
    void ShowS100()
    {
        ShowPanel();
        SelectRecord("S-100");
    }

    InterfacePtr<IImageListPanel> Panel() const
    {
        return InterfacePtr<IImageListPanel>(mPanel->GetRoot(), UseDefaultIID());
    }
    InterfacePtr<IImgLstViewDataModel> Model() const
    {
        return mPanel->Query<IImgLstViewDataModel>(kImgLstTreeViewWidgetID);
    }
    void Refresh()
    {
        mHost.Call([&] { Panel()->RefreshImageList(); });
    }
    std::string ImagePath(const std::string& name) const { return mImages + "/" + name; }

    host::TestHost mHost;
    host::PaletteActions mPalettes;
    std::string mImages;
    std::unique_ptr<host::WidgetRobot> mPanel;
    std::unique_ptr<host::TreeRobot> mTree;
};

}  // namespace imagelisttest
