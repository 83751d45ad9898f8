/*
 * Checks the action manager found on the application boss, with the shell test plug-in linked. It
 * covers how ChooseAction settles on performed, disabled or unknown, how actions are listed and
 * found by index, ID and name, how actions are added and removed while the host runs, and how a
 * broken action table stops the start. The plug-in's components write their calls to gShellTestLog
 * and read gShellTestEnabled. SetUp resets both globals, so each test can compare the log with the
 * exact calls the manager made.
 */
#include "host/ui/actions/IActionManager.h"

#include "host/core/ids/PaletteIDs.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/strings/PMString.h"
#include "host/testkit/TestHost.h"
#include "host/ui/actions/ActionStateList.h"
#include "tests/host/shell/ShellTestIDs.h"
#include "tests/host/shell/ShellTestPlugIn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

using host::TestHost;
using Result = IActionManager::ChooseResult;

class ActionManagerTest : public ::testing::Test {
protected:
    // Links the shell test plug-in so that its actions and components exist once the host starts.
    ActionManagerTest() : mHost(host::TestHostOptions().LinkPlugIn(GetShellTestPlugIn())) {}

    void SetUp() override
    {
        gShellTestLog.clear();
        gShellTestEnabled = false;
        ASSERT_TRUE(mHost.Start());
        InterfacePtr<IApplication> application(mHost.GetSession()->QueryApplication());
        mActions = InterfacePtr<IActionManager>(application, UseDefaultIID());
        ASSERT_TRUE(mActions);
    }

    // Chooses the action for the session's active context, run through mHost.Call.
    Result Choose(ActionID action)
    {
        return mHost.Call(
            [&] { return mActions->ChooseAction(mHost.GetSession()->GetActiveContext(), action); });
    }

    // Formats an ActionID with its operator<<, giving the same text the components write to the
    // log.
    static std::string Hex(ActionID action)
    {
        std::ostringstream out;
        out << action;
        return out.str();
    }

    TestHost mHost;
    InterfacePtr<IActionManager> mActions;
};

TEST_F(ActionManagerTest, ACustomEnabledActionIsPerformedOnlyWhenItsComponentEnablesIt)
{
    const std::string custom = Hex(kShellTestCustomAction);
    struct Row {
        bool enabled;
        Result result;
        std::string log;
    };
    // For a custom-enabled action the manager asks the component for its state ("state") and
    // performs the action ("do") only when it is enabled. The third row shows that the enabled
    // state from the second row is not kept.
    const Row rows[] = {
        {false, Result::kDisabled, "state " + custom + "; "},
        {true, Result::kPerformed, "state " + custom + "; do " + custom + " active-context; "},
        {false, Result::kDisabled, "state " + custom + "; "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.enabled);
        gShellTestLog.clear();
        gShellTestEnabled = row.enabled;
        EXPECT_EQ(Choose(kShellTestCustomAction), row.result);
        EXPECT_EQ(gShellTestLog, row.log);
    }
}

TEST_F(ActionManagerTest, AnActionWithoutCustomEnablingIsPerformedWithoutAskingItsState)
{
    EXPECT_EQ(Choose(kShellTestPlainAction), Result::kPerformed);
    EXPECT_EQ(gShellTestLog, "do " + Hex(kShellTestPlainAction) + " active-context; ");
    // With no custom enabling, the action is reported enabled even for a null context.
    EXPECT_EQ(mActions->UpdateActionState(nullptr, kShellTestPlainAction), kEnabledAction);
}

TEST_F(ActionManagerTest, AStateOperationThatSetsNothingLeavesTheActionDisabled)
{
    // A state operation that sets nothing leaves the action disabled, and it is not performed.
    EXPECT_EQ(Choose(kShellTestSilentAction), Result::kDisabled);
    EXPECT_EQ(gShellTestLog, "state " + Hex(kShellTestSilentAction) + "; ");
}

TEST_F(ActionManagerTest, PerformingAnotherComponentsActionPassesTheSameContextWhateverItsState)
{
    // The other component's action is disabled when chosen directly. The relay still performs it,
    // passing the same context with no point and no widget.
    EXPECT_EQ(Choose(kShellTestOtherAction), Result::kDisabled);
    gShellTestLog.clear();
    EXPECT_EQ(Choose(kShellTestRelayAction), Result::kPerformed);
    EXPECT_EQ(gShellTestLog, "do " + Hex(kShellTestRelayAction) + " active-context; other " +
                                 Hex(kShellTestOtherAction) +
                                 " active-context no-point no-widget; ");
}

TEST_F(ActionManagerTest, ActionsAreListedAndFoundByIDAndName)
{
    // The host's three actions (paste, paste in place, the view flag) first, then the test
    // plug-in's five.
    ASSERT_EQ(mActions->GetActionCount(), 8);
    std::vector<ActionID> hostActions;
    for (int32 i = 0; i < 3; ++i) {
        hostActions.push_back(mActions->GetNthAction(i));
    }
    // Sorted, because only which three host actions come first is checked, not their order.
    std::sort(hostActions.begin(), hostActions.end());
    EXPECT_EQ(hostActions, (std::vector<ActionID>{kPasteActionID, kPasteInPlaceActionID,
                                                  kToggleViewFlagActionID}));
    EXPECT_EQ(mActions->GetNthAction(3), kShellTestCustomAction);
    EXPECT_EQ(mActions->GetNthAction(7), kShellTestOtherAction);
    // An index past the end gives kInvalidAction.
    EXPECT_EQ(mActions->GetNthAction(8), kInvalidAction);
    EXPECT_EQ(mActions->GetActionName(kShellTestRelayAction), PMString("Relay action"));
    EXPECT_EQ(mActions->FindActionByName(PMString("Relay action")), kShellTestRelayAction);
    // Name lookup is case-sensitive.
    EXPECT_EQ(mActions->FindActionByName(PMString("relay action")), kInvalidAction);

    const ActionID unknown{0x7900FF};
    EXPECT_FALSE(mActions->IsValidAction(unknown));
    EXPECT_EQ(Choose(unknown), Result::kUnknownAction);
    EXPECT_EQ(InterfacePtr<IActionComponent>(mActions->QueryActionComponent(unknown)).get(),
              nullptr);
    // One component boss serves every action of its class.
    InterfacePtr<IActionComponent> first(mActions->QueryActionComponent(kShellTestCustomAction));
    InterfacePtr<IActionComponent> second(mActions->QueryActionComponent(kShellTestPlainAction));
    ASSERT_TRUE(first);
    // Both actions name the same component class, so one boss serves both.
    EXPECT_EQ(first.get(), second.get());
}

TEST_F(ActionManagerTest, ActionsAddedWhileTheHostRunsAreChosenLikeTheResourcesOnes)
{
    InterfacePtr<IActionComponent> component(mActions->QueryActionComponent(kShellTestPlainAction));
    const ActionID added{0x7900F0};
    const ActionID refused{0x7900F1};
    // The last argument is the action's enabled state. "Refused" is listed but chooses as
    // disabled.
    mActions->AddAction(component, added, PMString("Added"), PMString("Test area"), kTrue);
    mActions->AddAction(component, refused, PMString("Refused"), PMString("Test area"), kFalse);
    // A known ID and a missing component add nothing.
    mActions->AddAction(component, kShellTestPlainAction, PMString("Again"), PMString(""), kTrue);
    mActions->AddAction(nullptr, ActionID{0x7900F2}, PMString("None"), PMString(""), kTrue);
    ASSERT_EQ(mActions->GetActionCount(), 10);
    // New actions are listed after the 8 existing ones, starting at index 8.
    EXPECT_EQ(mActions->GetNthAction(8), added);
    EXPECT_EQ(mActions->GetActionName(kShellTestPlainAction), PMString("Plain action"));
    EXPECT_EQ(mActions->GetActionArea(added), PMString("Test area"));
    EXPECT_EQ(mActions->FindActionByName(PMString("Added")), added);

    EXPECT_EQ(Choose(added), Result::kPerformed);
    EXPECT_EQ(gShellTestLog, "do " + Hex(added) + " active-context; ");
    EXPECT_EQ(Choose(refused), Result::kDisabled);

    // Any action can be removed, a resource's too.
    mActions->RemoveAction(added);
    mActions->RemoveAction(kShellTestPlainAction);
    EXPECT_FALSE(mActions->IsValidAction(added));
    EXPECT_EQ(Choose(kShellTestPlainAction), Result::kUnknownAction);
    // 10 minus the 2 removed leaves 8.
    EXPECT_EQ(mActions->GetActionCount(), 8);
}

TEST(ActionRegistryTest, ABrokenActionTableStopsTheStartNamingEachFault)
{
    std::ostringstream reported;
    // Failures reported during the start are written to this stream.
    host::StreamFailureSink sink(reported);
    TestHost testHost(host::TestHostOptions()
                          .LinkPlugIn(GetShellTestPlugIn())
                          .LinkPlugIn(GetBrokenActionsPlugIn())
                          .ReportTo(sink));
    EXPECT_FALSE(testHost.Start());
    const std::string text = reported.str();
    // All three faults of the broken table must be reported, not only the first.
    for (const char* fault :
         {"ActionID(0x7a0001) of PluginID(0x7a0000): the action ID is defined twice",
          "the action ID 0 is not valid", "the component class ClassID(0x7a0099) does not exist"}) {
        EXPECT_NE(text.find(fault), std::string::npos) << fault << " in:\n" << text;
    }
}
