#pragma once

#include "binding/interfaces/DataFieldElement.h"
#include "binding/interfaces/IvlFacade.h"
#include "config/IFormatDefData.h"
#include "config/IVLIgnoreFieldMapData.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/FormatInfo.h"
#include "host/testkit/SelectionActions.h"
#include "host/ui/actions/IActionManager.h"
#include "host/ui/widgets/ITriStateControlData.h"
#include "resources/VLActions.h"
#include "tests/panels/records/RecordListTestSupport.h"

#include <fstream>
#include <string>
#include <vector>

namespace formatlisttest {

// The shop form's rows in "seq" order, its size set open.
inline const std::vector<std::string> kShopRows = {
    " Price", " Title", " Category", " Size", " Width", " Depth",
};

// A host with the store records (a shop and a book form) loaded through the record list, and
// the format field list shown; helpers act as a user does on the panel, its menu and the
// layout. A derived fixture that sets mDefaultList before SetUp puts a default not-difference
// list into the plug-in's resources first.
class FormatFieldListTest : public recordlisttest::RecordListTest {
protected:
    void SetUp() override
    {
        if (!mDefaultList.empty()) {
            std::ofstream(mHost.GetSettings().mPluginResourcesFolder + "/" +
                              kDefaultNotDiffListName,
                          std::ios::binary)
                << mDefaultList;
        }
        RecordListTest::SetUp();
        std::filesystem::copy_file(recordlisttest::FixturePath("formats.xml"),
                                   mFolder + "/formats.xml");
        ShowPanel();
        mHost.QueueChooserAnswer(mFolder);
        ASSERT_TRUE(mPanel->Click(kVLRcLstDataFolderButtonWidgetID));
        ASSERT_TRUE(mPanel->Choose(kVLRcLstDataFileWidgetID, std::string("formats.xml")));
        ShowFormatPanel();
    }

    void TearDown() override
    {
        mFormats.reset();
        mFormatPanel.reset();
        RecordListTest::TearDown();
    }

    void ShowFormatPanel()
    {
        InterfacePtr<IControlView> panel = mPalettes.ShowPanel(kVLFmtFldPanelWidgetID);
        ASSERT_NE(panel, nullptr);
        mFormatPanel = std::make_unique<host::WidgetRobot>(mHost, panel.get());
        mFormats =
            std::make_unique<host::TreeRobot>(mHost, mFormatPanel->Find(kVLFmtFldTreeWidgetID));
    }

    std::vector<std::string> FormatRows() const { return mFormats->Names(); }

    // The first row whose text is `text`; -1 (and a failure) when none is.
    int32 FormatRow(const std::string& text) const
    {
        const std::vector<std::string> names = FormatRows();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == text) {
                return static_cast<int32>(i);
            }
        }
        ADD_FAILURE() << "no row \"" << text << "\"\n" << mFormats->Dump();
        return -1;
    }

    // The row's not-difference box; its defaults when the row has none.
    host::WidgetState Box(const std::string& text) const
    {
        const std::vector<host::TreeRowState> rows = mFormats->Rows();
        const int32 row = FormatRow(text);
        const host::WidgetState* box =
            row >= 0 ? rows[static_cast<std::size_t>(row)].Find(kVLFmtFldRowBoxWidgetID) : nullptr;
        EXPECT_NE(box, nullptr) << text;
        return box != nullptr ? *box : host::WidgetState();
    }

    IActionManager::ChooseResult Choose(ActionID action)
    {
        return mPalettes.ChooseMenuItem(kVLFormatFieldListPanelMenu, action);
    }

    // Each menu item's state in menu order: "d" disabled, "e" enabled, "c" checked.
    std::string MenuStates()
    {
        std::string states;
        for (const host::MenuItemState& item : mPalettes.ReadMenu(kVLFormatFieldListPanelMenu)) {
            states += !item.mEnabled ? "d" : item.mChecked ? "c" : "e";
        }
        return states;
    }

    bool IsMarked(const std::string& code)
    {
        InterfacePtr<IVLIgnoreFieldMapData> marks(mHost.QueryWorkspace(), UseDefaultIID());
        return marks && marks->IsNotDiffField(code);
    }

    // A graphic frame of the front document (made on first use).
    UIDRef AddGraphicFrame(const PMRect& bounds)
    {
        if (!mLayout) {
            mLayout = std::make_unique<host::LayoutBuilder>(mHost);
            mLayout->Finish();
        }
        return mLayout->AddGraphicFrame(bounds);
    }

    // The frame bound to the format entry at the path, as the facade binds it.
    void Attach(const UIDRef& frame, const std::string& formatPath)
    {
        const ErrorCode result = mHost.Call([&] {
            InterfacePtr<IFormatDefData> formats(mHost.QueryWorkspace(), UseDefaultIID());
            InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
            TF::Format* format = formats->FindFormatOfField(PMString(formatPath));
            return format != nullptr ? facade->AttachDataFieldToItem(frame, format) : kFailure;
        });
        ASSERT_EQ(result, kSuccess) << formatPath;
    }

    // The code of the format entry the frame's data field names; empty for none.
    std::string BoundCode(const UIDRef& frame)
    {
        return mHost.Call([&] {
            InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
            const TF::FormatBase* format =
                VL::DataFieldElement(facade->GetItemElement(frame)).FindFormat();
            return format != nullptr ? format->getId() : std::string();
        });
    }

    void Select(const UIDRef& frame)
    {
        host::SelectionActions::Select(mHost, UIDList(frame), Selection::kReplace);
    }

    std::string mDefaultList;
    std::unique_ptr<host::WidgetRobot> mFormatPanel;
    std::unique_ptr<host::TreeRobot> mFormats;
};

}  // namespace formatlisttest
