#include "host/core/ids/SessionIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/testkit/BroadcastRecorder.h"
#include "panels/dialogs/IVLItemLstViewDataModel.h"
#include "panels/layout/ILayoutFrameManager.h"
#include "tests/panels/placing/PlacingTestSupport.h"

#include <memory>

using host::DialogRobot;

namespace {

// Who else reloads the layout-frame manager while the records are placed: placing a template
// brings its window to the front and closes it again, and each change of front document makes
// the layout frame list panel reload the manager, deleting the frames it listed before.
enum class Reloader { kNobody, kTestObserver, kFrameListPanel };

}  // namespace

// Three layout frames numbered 10, 1 and 2, the selected template, and the records D, A and E
// (layout indexes 1, 2 and 10).
class PlaceIntoFramesTest : public placingtest::PlacingTest,
                            public ::testing::WithParamInterface<Reloader> {
protected:
    void SetUp() override
    {
        PlacingTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        MakeSelectedTemplate();
        AddLayoutFrame("10", PMRect(50, 400, 150, 450));
        AddLayoutFrame("1", PMRect(50, 100, 150, 150));
        AddLayoutFrame("2", PMRect(300, 100, 400, 150));
        SelectRecords({"A", "D", "E"});
        InterfacePtr<ISubject> context(mHost.GetSession()->GetActiveContext(), UseDefaultIID());
        mFrontChanges = std::make_unique<host::BroadcastRecorder>(context, IID_IACTIVECONTEXT);
    }

    void TearDown() override
    {
        mFrontChanges.reset();
        PlacingTest::TearDown();
    }

    // The two dialogs, each confirmed as it opens.
    void ExpectDialogsConfirmed()
    {
        mHost.Expect(kVLOffsetOptionDialogRsrcID, [](DialogRobot& dialog) {
            EXPECT_EQ(dialog.Read(kVLPlaceIntoFramesWidgetID).mTriState,
                      ITriStateControlData::kSelected);
            for (WidgetID box :
                 {kVLItemWidthWidgetID, kVLItemHeightWidgetID, kVLSpacingXWidgetID,
                  kVLSpacingYWidgetID, kVLColumnCountWidgetID, kVLRowCountWidgetID}) {
                EXPECT_FALSE(dialog.Read(box).mEnabled) << box;
            }
            EXPECT_EQ(dialog.Ok(), WidgetID());
        });
        mHost.Expect(kVLItemListDialogRsrcID,
                     [](DialogRobot& dialog) { EXPECT_EQ(dialog.Ok(), WidgetID()); });
    }

    std::unique_ptr<host::BroadcastRecorder> mFrontChanges;
};

TEST_P(PlaceIntoFramesTest, FillsTheFramesInNumberOrderFromOneTemplatePlacement)
{
    if (GetParam() == Reloader::kTestObserver) {
        mFrontChanges->SetOnBroadcast([](const host::Broadcast&) {
            InterfacePtr<ILayoutFrameManager> manager(UtilsBoss::QueryUtils<ILayoutFrameManager>());
            manager->ReloadLayoutFrames();
        });
    } else if (GetParam() == Reloader::kFrameListPanel) {
        ASSERT_NE(mPalettes.ShowPanel(kVLLayoutFrameListPanelWidgetID), nullptr);
    }
    ExpectDialogsConfirmed();
    Place();
    EXPECT_EQ(BoundItems(),
              (std::vector<std::string>{"D (50, 100, 150, 150)", "A (300, 100, 400, 150)",
                                        "E (50, 400, 150, 450)"}));
    // The template window came to the front and went once.
    EXPECT_EQ(mFrontChanges->GetBroadcasts().size(), 2u) << mFrontChanges->Describe();
}

INSTANTIATE_TEST_SUITE_P(Reloads, PlaceIntoFramesTest,
                         ::testing::Values(Reloader::kNobody, Reloader::kTestObserver,
                                           Reloader::kFrameListPanel),
                         [](const ::testing::TestParamInfo<Reloader>& info) {
                             switch (info.param) {
                             case Reloader::kNobody:
                                 return std::string("Nobody");
                             case Reloader::kTestObserver:
                                 return std::string("TestObserver");
                             default:
                                 return std::string("FrameListPanel");
                             }
                         });

TEST_F(PlaceIntoFramesTest, WithoutASelectedTemplateOnlyWarns)
{
    mHost.Call([&] {
        InterfacePtr<ITmplFileListData> list(mHost.QueryWorkspace(), UseDefaultIID());
        list->SetSelectedFile(IDFile());
    });
    mHost.Expect(kVLOffsetOptionDialogRsrcID,
                 [](DialogRobot& dialog) { EXPECT_EQ(dialog.Ok(), WidgetID()); });
    Place();
    EXPECT_EQ(WarningAlerts(),
              (std::vector<std::string>{"0x3b7c00kvlWarnTemplateNotSelectAlertKey"}));
    EXPECT_TRUE(BoundItems().empty());
    EXPECT_TRUE(mFrontChanges->GetBroadcasts().empty());
}

// The list's rows hold frames that the next load of the layout-frame manager deletes: a
// cancelled item list is emptied as it closes, and nothing is placed.
TEST_F(PlaceIntoFramesTest, CancellingTheItemListPlacesNothingAndEmptiesTheList)
{
    InterfacePtr<IVLItemLstViewDataModel> rows;
    mHost.Expect(kVLOffsetOptionDialogRsrcID,
                 [](DialogRobot& dialog) { EXPECT_EQ(dialog.Ok(), WidgetID()); });
    mHost.Expect(kVLItemListDialogRsrcID, [&rows](DialogRobot& dialog) {
        rows = InterfacePtr<IVLItemLstViewDataModel>(dialog.Find(kVLItemListTreeWidgetID),
                                                     UseDefaultIID());
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->GetRowCount(), 3);
        dialog.Cancel();
    });
    Place();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->GetRowCount(), 0);
    rows.reset();
    EXPECT_TRUE(BoundItems().empty());
    EXPECT_TRUE(mFrontChanges->GetBroadcasts().empty());
}
