/*
 * Tests dialogs made from the dialog test plug-in's view resources inside a TestHost. Scripted
 * users queued with Expect fill in and confirm or cancel a modal dialog while it opens, a refused
 * validation keeps the dialog open, a modeless dialog stays open for the test to drive, and a
 * missing, unfinished or unused script is reported. The controller writes its steps to
 * gDialogTestLog, which is cleared before each host starts, so each test checks their order as one
 * string. Dialogs are made and opened through host.Call, and acceptance is read afterwards from
 * the dialog's IBoolData.
 */
#include "host/core/data/IBoolData.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/testkit/DialogRobot.h"
#include "host/testkit/TestHost.h"
#include "host/ui/ModalInteractions.h"
#include "host/ui/dialogs/IDialogController.h"
#include "host/ui/dialogs/IDialogMgr.h"
#include "host/ui/dialogs/IPointListData.h"
#include "host/ui/dialogs/IStringListData.h"
#include "host/ui/dialogs/ResourceRef.h"
#include "host/ui/widgets/IStringListControlData.h"
#include "tests/host/ui/dialogs/DialogTestIDs.h"
#include "tests/host/ui/dialogs/DialogTestPlugIn.h"

#include <gtest/gtest.h>

#include <sstream>

using host::DialogRobot;
using host::TestHost;

namespace {

// Reaches the dialog manager through the session's application and makes the dialog from a plug-in
// resource in the current locale. resourceType lets a test ask for a resource that is not a view,
// and then the result is null.
InterfacePtr<IDialog> createDialog(TestHost& host, RsrcID view,
                                   IDialog::DialogType type = IDialog::kMovableModal,
                                   uint32 resourceType = kViewRsrcType)
{
    InterfacePtr<IApplication> application(host.GetSession()->QueryApplication());
    InterfacePtr<IDialogMgr> dialogs(application, UseDefaultIID());
    const ResourceRef resource(MLocaleSetting::GetLocale(), kDialogTestPluginID, resourceType, view,
                               kTrue);
    return InterfacePtr<IDialog>(
        host.Call([&] { return dialogs->CreateNewDialog(resource, type, kFalse, kTrue, kFalse); }));
}

// Opens a modal dialog and waits for it, as an opener does, in one call into the host.
void openAndWait(TestHost& host, IDialog* dialog)
{
    // Both steps run in one Call, so by the time it returns the scripted user has finished and the
    // dialog is closed.
    host.Call([&] {
        dialog->Open(nullptr, kTrue);
        dialog->WaitForDialog(kFalse);
    });
}

bool accepted(IDialog* dialog)
{
    // The dialog's IBoolData says whether it was confirmed; after a cancel it is kFalse.
    InterfacePtr<IBoolData> data(dialog, UseDefaultIID());
    return data->GetBool() != kFalse;
}

}  // namespace

class DialogTest : public ::testing::Test {
protected:
    // The plug-in is linked when the host is built, so its views and controller exist once Start
    // runs.
    DialogTest() : mHost(host::TestHostOptions().LinkPlugIn(GetDialogTestPlugIn())) {}

    void SetUp() override
    {
        // The log is global, so it is cleared before each test to keep earlier entries out.
        gDialogTestLog.clear();
        ASSERT_TRUE(mHost.Start());
    }

    TestHost mHost;
};

TEST_F(DialogTest, AScriptEndingInOkRunsInsideTheOpenAndTheDataStaysReadableAfterTheClose)
{
    mHost.Expect(kNameDialogView, [](DialogRobot& dialog) {
        gDialogTestLog += "script; ";
        EXPECT_EQ(dialog.Read(kNameBoxWidgetID).mText, "start");
        dialog.Type(kNameBoxWidgetID, "Ada");
        dialog.Type(kCountBoxWidgetID, "4");
        dialog.Click(kLoudBoxWidgetID);
        EXPECT_EQ(dialog.Ok(), WidgetID());
    });
    InterfacePtr<IDialog> dialog = createDialog(mHost, kNameDialogView);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->IsOpen());
    openAndWait(mHost, dialog);

    // Trace: the controller initializes and attaches on open, the script runs, clicking the loud
    // box logs loud, OK validates and applies, and closing detaches.
    EXPECT_EQ(gDialogTestLog, "initialize; attach; script; loud; validate; apply; detach; ");
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_TRUE(accepted(dialog));
    InterfacePtr<IStringListData> names(dialog, UseDefaultIID());
    EXPECT_EQ(names->GetStringList(), std::vector<PMString>{PMString("Ada")});
    InterfacePtr<IPointListData> size(dialog, UseDefaultIID());
    // The count box's 4 lands in the x of the first point, and the second point stays at the
    // origin.
    EXPECT_EQ(size->GetNthPoint(0), PMPoint(4, 0));
    EXPECT_EQ(size->GetNthPoint(1), PMPoint(0, 0));
    // After the close the host lists no open dialog of this view.
    EXPECT_EQ(mHost.QueryOpenDialog(kNameDialogView).get(), nullptr);
}

TEST_F(DialogTest, ARefusedValidationKeepsTheDialogOpenAndTellsTheScriptTheWidget)
{
    struct Row {
        const char* what;
        bool correctAndRetry;
        const char* log;
        bool accepted;
    };
    const Row rows[] = {
        {"cancelled after the refusal", false, "initialize; attach; validate; detach; ", false},
        {"corrected and confirmed", true, "initialize; attach; validate; validate; apply; detach; ",
         true},
    };
    // Both rows begin with an empty name that is refused; the log holds one validate for each OK,
    // and apply only when the second OK passes.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        gDialogTestLog.clear();
        // Alerts from the previous row are cleared so that the count below is per row.
        mHost.GetModals().ClearRecords();
        mHost.Expect(kNameDialogView, [&](DialogRobot& dialog) {
            dialog.Type(kNameBoxWidgetID, "");
            // Ok returns the widget whose value was refused; an empty WidgetID means the dialog
            // was accepted.
            EXPECT_EQ(dialog.Ok(), kNameBoxWidgetID);
            EXPECT_TRUE(dialog.GetDialog().IsOpen());
            EXPECT_EQ(dialog.GetDialog().GetRefusedWidget(), kNameBoxWidgetID);
            // The alert of the validation is recorded while the dialog is still open.
            ASSERT_EQ(mHost.GetModals().GetRecords().size(), 1u);
            EXPECT_EQ(mHost.GetModals().GetRecords()[0].mKind, host::ModalKind::kWarningAlert);
            EXPECT_EQ(mHost.GetModals().GetRecords()[0].mText, "Please give a name.");
            if (row.correctAndRetry) {
                dialog.Type(kNameBoxWidgetID, "Bo");
                EXPECT_EQ(dialog.Ok(), WidgetID());
            } else {
                dialog.Cancel();
            }
        });
        InterfacePtr<IDialog> dialog = createDialog(mHost, kNameDialogView);
        ASSERT_TRUE(dialog);
        openAndWait(mHost, dialog);
        EXPECT_EQ(gDialogTestLog, row.log);
        EXPECT_FALSE(dialog->IsOpen());
        EXPECT_EQ(accepted(dialog), row.accepted);
    }
}

TEST_F(DialogTest, AModalOpenThatIsNotWaitedForRunsItsScriptDuringTheOpen)
{
    mHost.Expect(kNameDialogView, [](DialogRobot& dialog) {
        gDialogTestLog += "script; ";
        dialog.Cancel();
    });
    InterfacePtr<IDialog> dialog = createDialog(mHost, kNameDialogView);
    ASSERT_TRUE(dialog);
    // Open alone, without WaitForDialog, still runs the script before Call returns, between attach
    // and detach in the log.
    mHost.Call([&] { dialog->Open(nullptr, kTrue); });
    EXPECT_EQ(gDialogTestLog, "initialize; attach; script; detach; ");
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(accepted(dialog));
}

TEST_F(DialogTest, ADialogWithoutButtonsIsConfirmedDirectlyAndTheHostObserverNeedsNoButtons)
{
    // kPlainDialogView has no buttons, yet Ok still confirms it.
    mHost.Expect(kPlainDialogView, [](DialogRobot& dialog) {
        dialog.Click(kLoudBoxWidgetID);
        EXPECT_EQ(dialog.Ok(), WidgetID());
    });
    InterfacePtr<IDialog> dialog = createDialog(mHost, kPlainDialogView);
    ASSERT_TRUE(dialog);
    openAndWait(mHost, dialog);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_TRUE(accepted(dialog));
}

TEST_F(DialogTest, AModelessDialogStaysOpenForTheTestAfterItsOpenerLetsGo)
{
    {
        // The opener's InterfacePtr is released at the closing brace, but the host keeps the
        // modeless dialog open.
        InterfacePtr<IDialog> dialog = createDialog(mHost, kNameDialogView, IDialog::kModeless);
        ASSERT_TRUE(dialog);
        mHost.Call([&] { dialog->Open(nullptr, kTrue); });
    }
    InterfacePtr<IDialog> open = mHost.QueryOpenDialog(kNameDialogView);
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->IsOpen());
    DialogRobot robot(mHost, *open);
    robot.Type(kNameBoxWidgetID, "Cy");
    // Driving the dialog by hand logs the same steps as a script, without a script entry, and the
    // dialog leaves the host's open list.
    EXPECT_EQ(robot.Ok(), WidgetID());
    EXPECT_EQ(gDialogTestLog, "initialize; attach; validate; apply; detach; ");
    EXPECT_EQ(mHost.QueryOpenDialog(kNameDialogView).get(), nullptr);
    EXPECT_TRUE(accepted(open));
}

TEST_F(DialogTest, OnlyAViewResourceWhoseRootIsADialogBossMakesADialog)
{
    struct Row {
        const char* what;
        RsrcID view;
        uint32 resourceType;
    };
    // There are three ways to fail: an unknown ID, a resource type other than kViewRsrcType, and a
    // view whose root does not derive from the dialog boss; only the last row leaves the message
    // checked below, because problems.back() is the newest.
    const Row rows[] = {
        {"no such view", RsrcID{3999}, kViewRsrcType},
        {"not a view resource", kNameDialogView, 0x54455854},
        {"a view that is no dialog", kNotADialogView, kViewRsrcType},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(createDialog(mHost, row.view, IDialog::kMovableModal, row.resourceType).get(),
                  nullptr);
    }
    const auto& problems = mHost.GetHost().GetProblems();
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.back().find("does not derive from the dialog boss"), std::string::npos)
        << problems.back();
}

TEST_F(DialogTest, TheControllersWidgetHelpersReachTheDialogsWidgetsAndTolerateMissingOnes)
{
    InterfacePtr<IDialog> dialog = createDialog(mHost, kNameDialogView, IDialog::kModeless);
    ASSERT_TRUE(dialog);
    InterfacePtr<IDialogController> controller(dialog, UseDefaultIID());
    ASSERT_TRUE(controller);

    using State = ITriStateControlData;
    // kTrue sets the box to kSelected, and kUnknown round-trips as well, so the setter also takes
    // a tri-state value.
    controller->SetTriStateControlData(kLoudBoxWidgetID, kTrue);
    EXPECT_EQ(controller->GetTriStateControlData(kLoudBoxWidgetID), State::kSelected);
    controller->SetTriStateControlData(kLoudBoxWidgetID, State::kUnknown);
    EXPECT_EQ(controller->GetTriStateControlData(kLoudBoxWidgetID), State::kUnknown);
    controller->SetTextControlData(kNameBoxWidgetID, PMString("Di"));
    EXPECT_EQ(controller->GetTextControlData(kNameBoxWidgetID), PMString("Di"));
    controller->SetTextValue(kCountBoxWidgetID, 2.5);
    bool16 valid = kFalse;
    // GetTextValue sets valid to say whether the text parsed as a number; 2.5 round-trips.
    EXPECT_EQ(controller->GetTextValue(kCountBoxWidgetID, nullptr, &valid), 2.5);
    EXPECT_TRUE(valid);
    InterfacePtr<IStringListControlData> sizes(
        controller->QueryListControlDataInterface(kSizeListWidgetID));
    ASSERT_TRUE(sizes);
    EXPECT_EQ(sizes->Length(), 2);

    // No widget has this ID: the setters change nothing, and the getters give kUnselected, an
    // empty string, 0 with valid false, and a null list.
    const WidgetID missing{kDialogTestPrefix + 0x99};
    controller->SetTriStateControlData(missing, kTrue);
    controller->SetTextControlData(missing, PMString("x"));
    EXPECT_EQ(controller->GetTriStateControlData(missing), State::kUnselected);
    EXPECT_EQ(controller->GetTextControlData(missing), PMString());
    EXPECT_EQ(controller->GetTextValue(missing, nullptr, &valid), 0);
    EXPECT_FALSE(valid);
    EXPECT_EQ(
        InterfacePtr<IStringListControlData>(controller->QueryListControlDataInterface(missing))
            .get(),
        nullptr);
    // The name box has text but no list.
    EXPECT_EQ(InterfacePtr<IStringListControlData>(
                  controller->QueryListControlDataInterface(kNameBoxWidgetID))
                  .get(),
              nullptr);
}

// Failures of scripted users go to the test face's failure sink, naming the view.
TEST(DialogScriptTest, AMissingUnfinishedOrUnusedScriptFailsTheTestNamingTheView)
{
    struct Row {
        const char* what;
        bool queueScript;
        bool scriptFinishes;
        bool open;
        const char* failure;
    };
    // Each row runs its own host with a stream sink and expects exactly one failure, matched by
    // substring; the view is named by its ID in hex and decimal, 0xc1c being 3100.
    const Row rows[] = {
        {"no script queued", false, false, true,
         "the modal dialog of view RsrcID(0xc1c) (3100) opened with no scripted user"},
        {"a script that leaves the dialog open", true, false, true,
         "the scripted user of the modal dialog of view RsrcID(0xc1c) (3100) left it open"},
        {"a script that never runs", true, true, false,
         "1 dialog script(s) queued with Expect never ran"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        gDialogTestLog.clear();
        std::ostringstream reported;
        host::StreamFailureSink sink(reported);
        {
            TestHost testHost(
                host::TestHostOptions().LinkPlugIn(GetDialogTestPlugIn()).ReportTo(sink));
            ASSERT_TRUE(testHost.Start());
            if (row.queueScript) {
                const bool finishes = row.scriptFinishes;
                // A script that returns without cancelling leaves the dialog open, which the host
                // reports.
                testHost.Expect(kNameDialogView, [finishes](DialogRobot& dialog) {
                    if (finishes) {
                        dialog.Cancel();
                    }
                });
            }
            if (row.open) {
                InterfacePtr<IDialog> dialog = createDialog(testHost, kNameDialogView);
                ASSERT_TRUE(dialog);
                openAndWait(testHost, dialog);
                // The unanswered dialog is cancelled: nothing applied, nothing left open.
                EXPECT_FALSE(dialog->IsOpen());
                // With no finishing script the dialog is cancelled: attach and detach, with no
                // validate or apply.
                EXPECT_EQ(gDialogTestLog, "initialize; attach; detach; ");
            }
        }
        EXPECT_NE(reported.str().find(row.failure), std::string::npos) << reported.str();
        EXPECT_EQ(sink.GetFailureCount(), 1) << reported.str();
    }
}

TEST(DialogScriptTest, ADialogLeftOpenClosesWhenTheHostStops)
{
    gDialogTestLog.clear();
    std::ostringstream reported;
    host::StreamFailureSink sink(reported);
    {
        // A modeless dialog still open when the host stops is closed by it, as the log ends with
        // detach, and this counts as no failure.
        TestHost testHost(host::TestHostOptions().LinkPlugIn(GetDialogTestPlugIn()).ReportTo(sink));
        ASSERT_TRUE(testHost.Start());
        InterfacePtr<IDialog> dialog = createDialog(testHost, kNameDialogView, IDialog::kModeless);
        ASSERT_TRUE(dialog);
        testHost.Call([&] { dialog->Open(nullptr, kTrue); });
    }
    EXPECT_EQ(gDialogTestLog, "initialize; attach; detach; ");
    EXPECT_EQ(sink.GetFailureCount(), 0) << reported.str();
}
