#pragma once

#include "bases/vlBaseWidgetObserver.h"
#include "binding/elements/ManagedDataFieldsUtils.h"
#include "binding/interfaces/DataFieldElement.h"
#include "binding/interfaces/IvlFacade.h"
#include "host/selection/SelectionState.h"
#include "host/testkit/SelectionActions.h"
#include "resources/VLActions.h"
#include "tests/panels/records/RecordListTestSupport.h"

#include <string>
#include <vector>

namespace fieldlisttest {

// The rows of A-100 with the first level expanded (its field "NOTE", which the form does not
// list, is no child the session data gives).
inline const std::vector<std::string> kLampRows = {
    "[ ] Price : 4980", " Details", "[ ] Width : 180 mm", " Colour option(1)", " Colour option(2)",
};

// A host with the lamp records in a data folder, the record list and the data field list
// shown; helpers act as a user does on both panels and on the layout.
class DataFieldListTest : public recordlisttest::RecordListTest {
protected:
    void SetUp() override
    {
        RecordListTest::SetUp();
        std::filesystem::copy_file(recordlisttest::FixturePath("lights.xml"),
                                   mFolder + "/lights.xml");
        OpenLights();
    }

    // Shows both panels and opens the lamp records from the data folder.
    void OpenLights()
    {
        ShowPanel();
        mHost.QueueChooserAnswer(mFolder);
        ASSERT_TRUE(mPanel->Click(kVLRcLstDataFolderButtonWidgetID));
        ASSERT_TRUE(mPanel->Choose(kVLRcLstDataFileWidgetID, std::string("lights.xml")));
        ShowFieldPanel();
    }

    // Ends the session and starts a new one over the same folders, with the lamp records open.
    void StartNewSession()
    {
        mFields.reset();
        mFieldPanel.reset();
        mTree.reset();
        mPanel.reset();
        mData.reset();
        mLayout.reset();
        ASSERT_TRUE(mHost.Restart());
        mData = InterfacePtr<IvlDataRecordSetContena>(mHost.QueryWorkspace(), UseDefaultIID());
        ASSERT_NE(mData, nullptr);
        OpenLights();
    }

    void TearDown() override
    {
        mFields.reset();
        mFieldPanel.reset();
        RecordListTest::TearDown();
    }

    void ShowFieldPanel()
    {
        InterfacePtr<IControlView> panel = mPalettes.ShowPanel(kVLDataFieldListPanelWidgetID);
        ASSERT_NE(panel, nullptr);
        mFieldPanel = std::make_unique<host::WidgetRobot>(mHost, panel.get());
        mFields =
            std::make_unique<host::TreeRobot>(mHost, mFieldPanel->Find(kVLDtFldLstTreeWidgetID));
    }

    std::vector<std::string> FieldRows() const { return mFields->Names(); }

    // The first row of the data field list whose text ends with `text` (whatever its mark);
    // -1 (and a failure) when none does.
    int32 FieldRow(const std::string& text) const
    {
        const std::vector<std::string> names = FieldRows();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i].size() >= text.size() &&
                names[i].compare(names[i].size() - text.size(), text.size(), text) == 0) {
                return static_cast<int32>(i);
            }
        }
        ADD_FAILURE() << "no row " << text << "\n" << mFields->Dump();
        return -1;
    }

    // A text frame of the front document (made on first use), empty or showing the text.
    UIDRef AddFrame(const PMRect& bounds, const std::string& text = std::string())
    {
        if (!mLayout) {
            mLayout = std::make_unique<host::LayoutBuilder>(mHost);
            mLayout->Finish();
        }
        const UIDRef frame = mLayout->AddTextFrame(bounds);
        if (!text.empty()) {
            EXPECT_EQ(host::TextActions::Type(mHost, host::TextActions::StoryOf(frame), 0, text),
                      kSuccess);
        }
        return frame;
    }

    void SelectItems(std::initializer_list<UIDRef> items)
    {
        UIDList list(items.begin()->GetDataBase());
        for (const UIDRef& item : items) {
            list.Insert(item.GetUID());
        }
        host::SelectionActions::Select(mHost, list, Selection::kReplace);
    }

    std::string StoryText(const UIDRef& frame)
    {
        return host::TextActions::DescribeStory(host::TextActions::StoryOf(frame));
    }

    // The story index range the text selection covers; "nothing" without one.
    static std::string SelectedText()
    {
        const host::SelectionState state = host::SelectionActions::GetSelection();
        if (state.mKind != host::SelectionState::Kind::kText) {
            return "nothing";
        }
        return std::to_string(state.mStory.Get()) + " [" + std::to_string(state.mStart) + ", " +
               std::to_string(state.mEnd) + ")";
    }

    void Run(ActionID action)
    {
        mHost.Call([&] { CvlBaseWidgetObserver::DoAction(action); });
    }

    std::unique_ptr<host::WidgetRobot> mFieldPanel;
    std::unique_ptr<host::TreeRobot> mFields;
};

}  // namespace fieldlisttest
