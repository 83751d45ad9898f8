/*
 * Opens the difference check dialog through its menu action and checks its document lists, its two
 * radio-button modes, its record set list and when confirming is accepted. The fixture writes a
 * plug-in configuration, starts the host, loads a catalogue of three record sets with the garden
 * set selected in the session, and opens two documents. Each test hands a script to OpenDialog,
 * which registers it for the dialog's resource before choosing the action, runs it while the
 * dialog is open and cancels the dialog if the script left it open.
 */
#include "reports/IVLDocDiffDialogData.h"

#include "config/IvlDataRecordSetContena.h"
#include "host/core/data/IBoolData.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/session/IWorkspace.h"
#include "host/testkit/DialogRobot.h"
#include "host/testkit/TestHost.h"
#include "host/ui/actions/IActionManager.h"
#include "host/ui/dialogs/IDialog.h"
#include "host/ui/widgets/IDropDownListController.h"
#include "host/ui/widgets/ITriStateControlData.h"
#include "resources/VLID.h"
#include "resources/VLReportIDs.h"
#include "tests/config/LoadTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Three record sets: one labelled, one the configuration names, one with neither.
const char* const kDocDiffDialogConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<plugin-config>
  <data-domain name="Lighting" label="Lamps and lights"/>
</plugin-config>
)";
// Each record set shows a different way of getting its list entry: its own label ("Seating"), the
// label the configuration gives its name ("Lamps and lights"), or its bare name ("Garden").
const char* const kData = R"(<edition>
  <sale-items name="Furniture" label="Seating">
    <sale-item item-id="F-1" item-name="Chair"><property name="price" value="1"/></sale-item>
  </sale-items>
  <sale-items name="Lighting">
    <sale-item item-id="L-1" item-name="Lamp"><property name="price" value="2"/></sale-item>
  </sale-items>
  <sale-items name="Garden">
    <sale-item item-id="G-1" item-name="Bench"><property name="price" value="3"/></sale-item>
  </sale-items>
</edition>)";

// The difference check dialog, opened by the main menu's action with two documents open (the
// second in front) and the garden record set selected in the session.
class DocDiffDialogTest : public ::testing::Test {
protected:
    DocDiffDialogTest() : mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn())) {}

    void SetUp() override
    {
        // Written into the plug-in bundle's resources before the host starts.
        std::ofstream(mHost.GetSettings().mPluginBundleFolder + "/Resources/VERSOLIN_Config.xml",
                      std::ios::binary)
            << kDocDiffDialogConfig;
        ASSERT_TRUE(mHost.Start());
        WriteTestFile(mHost.PathOf("catalogue.xml"), kData);
        InterfacePtr<IvlDataRecordSetContena> data(mHost.QueryWorkspace(), UseDefaultIID());
        mHost.Call([&] {
            data->SetDataFile(PMString(mHost.PathOf("catalogue.xml")));
            // The session's format name "Garden" is what the dialog preselects in the record set
            // list, at index 2.
            data->SetFormatName(PMString("Garden"));
        });
        mFirst = mHost.NewDocument();
        mSecond = mHost.NewDocument();
        ASSERT_NE(mSecond, nullptr);
        // The second document must be in front, because the dialog preselects the front document.
        ASSERT_EQ(mHost.GetFrontDocument(), mSecond);
    }
    void TearDown() override { mHost.Stop(); }

    // Opens the dialog through the menu and runs `script` on it while it is open.
    void OpenDialog(std::function<void(host::DialogRobot&, IVLDocDiffDialogData&)> script)
    {
        bool ran = false;
        // The handler is registered before the action is chosen, since the dialog opens during
        // ChooseAction.
        mHost.Expect(kvlDialog3400ViewRsrcID, [&](host::DialogRobot& dialog) {
            InterfacePtr<IVLDocDiffDialogData> data(&dialog.GetDialog(), UseDefaultIID());
            ASSERT_NE(data, nullptr);
            ran = true;
            script(dialog, *data);
            // Closes a dialog the script left open, so ChooseAction can return.
            if (dialog.GetDialog().IsOpen()) {
                dialog.Cancel();
            }
        });
        InterfacePtr<IApplication> application(mHost.GetSession()->QueryApplication());
        InterfacePtr<IActionManager> actions(application, UseDefaultIID());
        EXPECT_EQ(mHost.Call([&] {
            return actions->ChooseAction(mHost.GetSession()->GetActiveContext(),
                                         kvlDialog3400ActionID);
        }),
                  IActionManager::ChooseResult::kPerformed);
        // Fails the test if the dialog never opened and the script never ran.
        EXPECT_TRUE(ran);
    }

    static bool Accepted(host::DialogRobot& dialog)
    {
        // The dialog's bool data records whether it was accepted; no such data counts as not
        // accepted.
        InterfacePtr<IBoolData> flag(&dialog.GetDialog(), UseDefaultIID());
        return flag && flag->GetBool();
    }

    host::TestHost mHost;
    IDocument* mFirst = nullptr;
    IDocument* mSecond = nullptr;
};

TEST_F(DocDiffDialogTest, OpensOnTheFrontDocumentInTheFirstKindWithTheSessionsRecordSet)
{
    const std::vector<std::string> names = {host::TestHost::GetDocumentName(mFirst),
                                            host::TestHost::GetDocumentName(mSecond)};
    OpenDialog([&](host::DialogRobot& dialog, IVLDocDiffDialogData& data) {
        const host::WidgetState first = dialog.Read(kVLDocDiffFirstDocumentWidgetID);
        const host::WidgetState second = dialog.Read(kVLDocDiffSecondDocumentWidgetID);
        EXPECT_EQ(first.mShownEntries, names);
        EXPECT_EQ(second.mShownEntries, names);
        // The first document starts with nothing selected; the second shows the front document,
        // index 1.
        EXPECT_EQ(first.mSelected, -1);
        EXPECT_EQ(second.mSelected, 1);
        EXPECT_EQ(data.GetFirstDocument(), nullptr);
        EXPECT_EQ(data.GetSecondDocument(), mSecond);

        // Document mode starts on, so the record set list and its option are disabled.
        EXPECT_EQ(dialog.Read(kVLDocDiffDocumentModeWidgetID).mTriState,
                  ITriStateControlData::kSelected);
        EXPECT_FALSE(data.IsRecordSetMode());
        EXPECT_TRUE(dialog.Read(kVLDocDiffDocumentOptionWidgetID).mEnabled);
        EXPECT_EQ(data.GetDocumentOptionIndex(), 1);
        EXPECT_EQ(data.GetRecordSetOptionIndex(), 0);
        const host::WidgetState sets = dialog.Read(kVLDocDiffRecordSetWidgetID);
        EXPECT_FALSE(sets.mEnabled);
        EXPECT_FALSE(dialog.Read(kVLDocDiffRecordSetOptionWidgetID).mEnabled);
        EXPECT_EQ(sets.mShownEntries,
                  (std::vector<std::string>{"Seating", "Lamps and lights", "Garden"}));
        EXPECT_EQ(sets.mSelected, 2);
        EXPECT_EQ(data.GetSelectedRecordSetName().GetUTF8String(), "Garden");
    });
}

TEST_F(DocDiffDialogTest, TheRadioButtonsSwitchTheWidgetsOfTheTwoKinds)
{
    OpenDialog([&](host::DialogRobot& dialog, IVLDocDiffDialogData& data) {
        ASSERT_TRUE(dialog.Click(kVLDocDiffRecordSetModeWidgetID));
        EXPECT_TRUE(data.IsRecordSetMode());
        EXPECT_FALSE(dialog.Read(kVLDocDiffDocumentOptionWidgetID).mEnabled);
        EXPECT_TRUE(dialog.Read(kVLDocDiffRecordSetWidgetID).mEnabled);
        EXPECT_TRUE(dialog.Read(kVLDocDiffRecordSetOptionWidgetID).mEnabled);
        // Choosing by shown label "Seating" gives the record set's name "Furniture".
        ASSERT_TRUE(dialog.Choose(kVLDocDiffRecordSetWidgetID, std::string("Seating")));
        EXPECT_EQ(data.GetSelectedRecordSetName().GetUTF8String(), "Furniture");

        ASSERT_TRUE(dialog.Click(kVLDocDiffDocumentModeWidgetID));
        EXPECT_FALSE(data.IsRecordSetMode());
        EXPECT_TRUE(dialog.Read(kVLDocDiffDocumentOptionWidgetID).mEnabled);
        EXPECT_FALSE(dialog.Read(kVLDocDiffRecordSetWidgetID).mEnabled);
        EXPECT_FALSE(dialog.Read(kVLDocDiffRecordSetOptionWidgetID).mEnabled);
    });
}

TEST_F(DocDiffDialogTest, NoRecordSetSelectedNamesNone)
{
    OpenDialog([&](host::DialogRobot& dialog, IVLDocDiffDialogData& data) {
        InterfacePtr<IDropDownListController> sets =
            dialog.Query<IDropDownListController>(kVLDocDiffRecordSetWidgetID);
        // Selecting -1 clears the choice, which gives an empty name.
        sets->Select(-1, kTrue, kTrue);
        EXPECT_EQ(data.GetSelectedRecordSetName().GetUTF8String(), "");
    });
}

TEST_F(DocDiffDialogTest, ConfirmingAcceptsOnlyWithAFirstDocument)
{
    OpenDialog([&](host::DialogRobot& dialog, IVLDocDiffDialogData&) {
        // Ok returns an empty WidgetID whether or not the dialog accepts, so only Accepted tells
        // the cases apart.
        EXPECT_EQ(dialog.Ok(), WidgetID());
        EXPECT_FALSE(Accepted(dialog));
    });
    OpenDialog([&](host::DialogRobot& dialog, IVLDocDiffDialogData& data) {
        ASSERT_TRUE(dialog.Choose(kVLDocDiffFirstDocumentWidgetID, 0));
        EXPECT_EQ(data.GetFirstDocument(), mFirst);
        EXPECT_EQ(dialog.Ok(), WidgetID());
        EXPECT_TRUE(Accepted(dialog));
    });
}

}  // namespace
