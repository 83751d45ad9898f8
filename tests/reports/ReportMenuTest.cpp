/*
 * Tests which mark selection covers each flag word and in which colour, when the mark, report and
 * data comparison actions are enabled, and the key store behind the report dialog. The fixture
 * starts a host with no document and writes the same shop data as both the session file and the
 * comparison source. State asks the action manager for an action's state in the active context.
 * The state tests load data, open a document, set the comparison source, or write and remove the
 * report format file between queries, and check the state after each step.
 */
#include "config/IVLDataDiff.h"
#include "reports/DiffColorIndex.h"
#include "reports/DifferenceMarkSelection.h"
#include "reports/IVLMapData.h"

#include "binding/ui/PluginDialogs.h"
#include "config/IvlDataRecordSetContena.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/session/IWorkspace.h"
#include "host/testkit/TestHost.h"
#include "host/ui/ModalInteractions.h"
#include "host/ui/actions/ActionStateList.h"
#include "host/ui/actions/IActionManager.h"
#include "host/ui/dialogs/IDialog.h"
#include "host/ui/widgets/IControlView.h"
#include "resources/VLReportIDs.h"
#include "tests/config/LoadTestSupport.h"

#include <gtest/gtest.h>

#include "host/core/objectmodel/InterfacePtr.h"
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Which mark selection covers a field of each flag word, and in which colour.
TEST(DifferenceMarkSelection, EachFlagWordIsMarkedByOneSelectionInItsColour)
{
    // Flag words 0 and 1 agree, 2 is data only, 4 is document only, and 5, 8 and 9 are different.
    struct Case {
        std::uint32_t flags;
        std::int32_t selection;
        std::int32_t color;
    };
    const Case cases[] = {
        {0, kMarkAgreeingFields, kDiffColorEqual},
        {1, kMarkAgreeingFields, kDiffColorEqual},
        {2, kMarkDifferingFields, kDiffColorDataOnly},
        {4, kMarkDifferingFields, kDiffColorDocumentOnly},
        {5, kMarkDifferingFields, kDiffColorDifferent},
        {8, kMarkDifferingFields, kDiffColorDifferent},
        {9, kMarkDifferingFields, kDiffColorDifferent},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(IsMarkedBySelection(c.flags, c.selection)) << c.flags;
        // The test uses 1 - c.selection as the other selection, which must not mark the field.
        EXPECT_FALSE(IsMarkedBySelection(c.flags, 1 - c.selection)) << c.flags;
        EXPECT_EQ(GetDiffColorIndex(c.flags), c.color) << c.flags;
    }
}

const char* const kShop = R"(<edition>
  <sale-items name="Shop">
    <sale-item item-id="P-1" item-name="Desk lamp">
      <property name="price" value="12.50"/>
    </sale-item>
  </sale-items>
</edition>)";

// A host with the plug-in and no document; the shop data and a comparison source can be
// loaded and the report format file put into the resources folder.
class ReportMenuTest : public ::testing::Test {
protected:
    ReportMenuTest() : mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn())) {}

    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        // Both files get the same data, so a comparison source exists as soon as SetSource names
        // it.
        WriteTestFile(mHost.PathOf("shop.xml"), kShop);
        WriteTestFile(mHost.PathOf("source.xml"), kShop);
    }
    void TearDown() override { mHost.Stop(); }

    void LoadShop()
    {
        InterfacePtr<IvlDataRecordSetContena> data(mHost.QueryWorkspace(), UseDefaultIID());
        mHost.Call([&] { data->SetDataFile(PMString(mHost.PathOf("shop.xml"))); });
    }
    // The source folder is the host's base folder, from PathOf(""), and the target is a file name
    // inside it.
    void SetSource(int16 mode, const char* fileName)
    {
        InterfacePtr<IVLDataDiff> diff(mHost.QueryWorkspace(), UseDefaultIID());
        mHost.Call([&] {
            diff->SetSourceMode(mode);
            diff->SetDataFile(IDFile::FromPOSIXPath(mHost.PathOf("")));
            diff->SetTargetName(PMString(fileName));
        });
    }
    std::string FormatFilePath() const
    {
        // The data comparison action is enabled only while this file exists in the plug-in's
        // resources folder.
        return mHost.GetSettings().mPluginResourcesFolder + "/ddf_format.xls";
    }

    int16 State(ActionID action)
    {
        InterfacePtr<IApplication> application(mHost.GetSession()->QueryApplication());
        InterfacePtr<IActionManager> actions(application, UseDefaultIID());
        return mHost.Call([&] {
            return actions->UpdateActionState(mHost.GetSession()->GetActiveContext(), action);
        });
    }

    host::TestHost mHost;
};

TEST_F(ReportMenuTest, TheMarkAndReportActionsNeedAFrontDocumentAndARecordSet)
{
    // All four actions, the spare one included, must share one state in each situation.
    const ActionID actions[] = {kVLMarkDifferencesActionID, kVLMarkAgreementsActionID,
                                kVLOutputExcelReportActionID, kVLReportSpareActionID};
    const auto expectAll = [&](int16 state, const char* situation) {
        for (const ActionID action : actions) {
            EXPECT_EQ(State(action), state) << situation << " " << action;
        }
    };
    expectAll(kDisabled_Unselected, "nothing");
    LoadShop();
    expectAll(kDisabled_Unselected, "data without document");
    ASSERT_NE(mHost.NewDocument(), nullptr);
    // Only a front document together with loaded record sets enables them.
    expectAll(kEnabledAction, "document and data");
}

TEST_F(ReportMenuTest, TheRecordSetsOfTheDataCountNotADocumentAlone)
{
    ASSERT_NE(mHost.NewDocument(), nullptr);
    EXPECT_EQ(State(kVLMarkDifferencesActionID), kDisabled_Unselected);
    EXPECT_EQ(State(kVLOutputExcelReportActionID), kDisabled_Unselected);
}

TEST_F(ReportMenuTest, TheDataComparisonActionNeedsTheSourceBothDataAndTheReportFormat)
{
    // The test only needs the file to exist; its text is "xls".
    WriteTestFile(FormatFilePath(), "xls");
    SetSource(1, "source.xml");
    // A source without session data leaves the comparison disabled.
    EXPECT_EQ(State(kVLDataDiffReportActionID), kDisabled_Unselected) << "no session data";
    LoadShop();
    EXPECT_EQ(State(kVLDataDiffReportActionID), kEnabledAction) << "everything";
    // The comparison needs no document, but the mark actions still do.
    EXPECT_EQ(State(kVLMarkDifferencesActionID), kDisabled_Unselected) << "without document";
    SetSource(0, "source.xml");
    EXPECT_EQ(State(kVLDataDiffReportActionID), kDisabled_Unselected) << "comparison off";
    SetSource(1, "source.xml");
    std::remove(FormatFilePath().c_str());
    EXPECT_EQ(State(kVLDataDiffReportActionID), kDisabled_Unselected) << "no report format";
    WriteTestFile(FormatFilePath(), "xls");
    // missing.xml is never written, so the source data is absent.
    SetSource(1, "missing.xml");
    EXPECT_EQ(State(kVLDataDiffReportActionID), kDisabled_Unselected) << "no source data";
}

TEST_F(ReportMenuTest, TheReportDialogsMapDataAnswersAbsentKeysAndItsResult)
{
    // The dialog is created inside mHost.Call, and its panel supplies the map.
    InterfacePtr<IDialog> dialog(mHost.Call([] {
        return CreatePluginDialog(kVLOutputDifferReportDialogRsrcID, IDialog::kMovableModal);
    }));
    ASSERT_NE(dialog, nullptr);
    InterfacePtr<IVLMapData> map(dialog->GetDialogPanel(), UseDefaultIID());
    ASSERT_NE(map, nullptr);
    // A fresh map has no result; an absent key gives -1 and an empty string.
    EXPECT_FALSE(map->GetResult());
    EXPECT_EQ(map->GetInt(7), -1);
    EXPECT_EQ(map->GetString(7), "");
    EXPECT_TRUE(map->IsEmpty());

    // A second SetInt on the same key replaces the first value.
    map->SetInt(7, 3);
    map->SetInt(7, 4);
    EXPECT_EQ(map->GetInt(7), 4);
    // An int value alone leaves IsEmpty true, and only a string makes it false.
    EXPECT_TRUE(map->IsEmpty()) << "no string yet";
    map->SetString(7, "seven");
    EXPECT_FALSE(map->IsEmpty());
    EXPECT_EQ(map->GetString(7), "seven");
    EXPECT_EQ(map->GetInt(8), -1);

    map->SetResult(kTrue);
    // Clear also resets the result set just before it.
    map->Clear();
    EXPECT_FALSE(map->GetResult());
    EXPECT_TRUE(map->IsEmpty());
    EXPECT_EQ(map->GetInt(7), -1);
}

}  // namespace
