/*
 * Tests WidgetRobot through the PanelTest fixture by clicking, typing and choosing on a panel's
 * widgets, then checking what listeners hear and what the robot reads back. Each test attaches a
 * BroadcastRecorder with Listen for one widget and protocol and acts through mPanel. It then
 * compares Heard text, which accumulates one "<message> on <protocol>; " entry per broadcast, and
 * the state Read returns. Acts a user could not perform must fail the test, return false and leave
 * the panel's Dump unchanged.
 */
#include "host/testkit/WidgetRobot.h"

#include "host/ui/widgets/IDropDownListController.h"
#include "host/ui/widgets/IStringListControlData.h"
#include "host/ui/widgets/ITriStateControlData.h"
#include "tests/host/ui/UITestSupport.h"

#include "host/core/strings/PMString.h"
#include <gtest/gtest-spi.h>

using host::WidgetState;

TEST_F(PanelTest, ClickingTheCheckBoxTurnsItOnThenOffAndASilentSetIsNotHeard)
{
    host::BroadcastRecorder& box = Listen(kCheckBoxWidgetID, IID_ITRISTATECONTROLDATA);

    ASSERT_TRUE(mPanel->Click(kCheckBoxWidgetID));
    EXPECT_EQ(Heard(box), "0x768 on 0x62b; ");
    EXPECT_EQ(mPanel->Read(kCheckBoxWidgetID).mTriState, ITriStateControlData::kSelected);

    ASSERT_TRUE(mPanel->Click(kCheckBoxWidgetID));
    // The text accumulates, and the second click is heard with a different message from the first.
    EXPECT_EQ(Heard(box), "0x768 on 0x62b; 0x767 on 0x62b; ");
    EXPECT_EQ(mPanel->Read(kCheckBoxWidgetID).mTriState, ITriStateControlData::kUnselected);

    // notify kFalse changes the state without any broadcast, so Heard still shows only the two
    // clicks.
    mPanel->Query<ITriStateControlData>(kCheckBoxWidgetID)->Select(kTrue, /*notify=*/kFalse);
    EXPECT_EQ(Heard(box), "0x768 on 0x62b; 0x767 on 0x62b; ");
    EXPECT_EQ(mPanel->Read(kCheckBoxWidgetID).mTriState, ITriStateControlData::kSelected);
}

TEST_F(PanelTest, TurningARadioButtonOnTurnsTheOneThatWasOnOff)
{
    // Every observer already sees the cluster's final state when it hears its message.
    std::string log;
    // logState makes one callback per radio. Each callback records the radio's name, whether the
    // message was kTurnedOnMessage, and the selected state of A, B and C at the moment it is
    // heard.
    const auto logState = [this, &log](const char* name) {
        return [this, &log, name](const host::Broadcast& broadcast) {
            log += std::string(name) + (broadcast.mMessage == kTurnedOnMessage ? " on" : " off");
            for (WidgetID radio : {kRadioAWidgetID, kRadioBWidgetID, kRadioCWidgetID}) {
                log +=
                    mPanel->Read(radio).mTriState == ITriStateControlData::kSelected ? " 1" : " 0";
            }
            log += "; ";
        };
    };
    Listen(kRadioAWidgetID, IID_ITRISTATECONTROLDATA).SetOnBroadcast(logState("A"));
    Listen(kRadioBWidgetID, IID_ITRISTATECONTROLDATA).SetOnBroadcast(logState("B"));
    Listen(kRadioCWidgetID, IID_ITRISTATECONTROLDATA).SetOnBroadcast(logState("C"));

    ASSERT_TRUE(mPanel->Click(kRadioAWidgetID));
    // B was on before the click. Its off message comes first, and both entries already show A
    // alone selected.
    EXPECT_EQ(log, "B off 1 0 0; A on 1 0 0; ");

    log.clear();
    ASSERT_TRUE(mPanel->Click(kRadioBWidgetID));
    EXPECT_EQ(log, "A off 0 1 0; B on 0 1 0; ");

    // Without notification the cluster still follows, silently.
    log.clear();
    mPanel->Query<ITriStateControlData>(kRadioCWidgetID)->Select(kTrue, /*notify=*/kFalse);
    EXPECT_EQ(log, "");
    // Turning C on silently still turns B off.
    EXPECT_EQ(mPanel->Read(kRadioBWidgetID).mTriState, ITriStateControlData::kUnselected);
    EXPECT_EQ(mPanel->Read(kRadioCWidgetID).mTriState, ITriStateControlData::kSelected);
}

TEST_F(PanelTest, DropDownSelectionsBroadcastAndContentChangesDoNot)
{
    host::BroadcastRecorder& list = Listen(kDropDownWidgetID, IID_ISTRINGLISTCONTROLDATA);
    InterfacePtr<IDropDownListController> controller =
        mPanel->Query<IDropDownListController>(kDropDownWidgetID);
    InterfacePtr<IStringListControlData> entries =
        mPanel->Query<IStringListControlData>(kDropDownWidgetID);

    // Choosing by shown text picks index 2 for Gamma.
    ASSERT_TRUE(mPanel->Choose(kDropDownWidgetID, "Gamma"));
    EXPECT_EQ(Heard(list), "0x775 on 0x637; ");
    EXPECT_EQ(controller->GetSelected(), 2);

    // The index already selected, notified: heard again.
    mHost.Call([&] { controller->Select(2); });
    EXPECT_EQ(Heard(list), "0x775 on 0x637; 0x775 on 0x637; ");

    // Index = count: ignored.
    mHost.Call([&] { controller->Select(entries->Length()); });
    // With three entries Length is 3, one past the last index, so the selection stays 2 and
    // nothing is heard.
    EXPECT_EQ(controller->GetSelected(), 2);
    EXPECT_EQ(Heard(list), "0x775 on 0x637; 0x775 on 0x637; ");

    mHost.Call([&] { entries->Clear(); });
    // Clearing the entries resets the selection to -1 without a broadcast.
    EXPECT_EQ(controller->GetSelected(), -1);
    EXPECT_EQ(Heard(list), "0x775 on 0x637; 0x775 on 0x637; ");
}

TEST_F(PanelTest, TypingCommitsTheWholeTextOnce)
{
    host::BroadcastRecorder& text = Listen(kTextBoxWidgetID, IID_ITEXTCONTROLDATA);

    ASSERT_TRUE(mPanel->Type(kTextBoxWidgetID, "kShowAllKey"));

    // One broadcast for the whole text, not one per character.
    EXPECT_EQ(Heard(text), "0x774 on 0x603; ");
    const WidgetState state = mPanel->Read(kTextBoxWidgetID);
    // What the user types is data, never a localisation key.
    EXPECT_EQ(state.mText, "kShowAllKey");
    EXPECT_EQ(state.mShownText, "kShowAllKey");
    EXPECT_FALSE(state.mTextTranslatable);
}

TEST_F(PanelTest, APressedButtonIsHeardOnBothProtocolsAndKeepsItsState)
{
    host::BroadcastRecorder& triState = Listen(kButtonWidgetID, IID_ITRISTATECONTROLDATA);
    host::BroadcastRecorder& boolean = Listen(kButtonWidgetID, IID_IBOOLEANCONTROLDATA);

    ASSERT_TRUE(mPanel->Click(kButtonWidgetID));

    // One press is heard once on each protocol.
    EXPECT_EQ(Heard(triState), "0x768 on 0x62b; ");
    EXPECT_EQ(Heard(boolean), "0x768 on 0x602; ");
    const WidgetState state = mPanel->Read(kButtonWidgetID);
    // After the press the button reads unselected and false, so it does not stay on.
    EXPECT_EQ(state.mTriState, ITriStateControlData::kUnselected);
    EXPECT_EQ(state.mBoolean, false);
}

TEST_F(PanelTest, ClickingAnIconCheckBoxTogglesItsBooleanState)
{
    host::BroadcastRecorder& box = Listen(kIconBoxWidgetID, IID_IBOOLEANCONTROLDATA);

    ASSERT_TRUE(mPanel->Click(kIconBoxWidgetID));
    EXPECT_EQ(mPanel->Read(kIconBoxWidgetID).mBoolean, true);
    ASSERT_TRUE(mPanel->Click(kIconBoxWidgetID));

    // On and off clicks are heard with different messages.
    EXPECT_EQ(Heard(box), "0x768 on 0x602; 0x767 on 0x602; ");
    EXPECT_EQ(mPanel->Read(kIconBoxWidgetID).mBoolean, false);
}

TEST_F(PanelTest, ChoosingAComboBoxEntryMakesItTheTextBeforeTheSelectionIsHeard)
{
    std::string log;
    // logText writes the message in hex, with the combo box's text as it reads when the broadcast
    // arrives.
    const auto logText = [this, &log](const host::Broadcast& broadcast) {
        std::ostringstream out;
        out << std::hex << "0x" << broadcast.mMessage.Get() << " \""
            << mPanel->Read(kComboBoxWidgetID).mText << "\"; ";
        log += out.str();
    };
    Listen(kComboBoxWidgetID, IID_ITEXTCONTROLDATA).SetOnBroadcast(logText);
    Listen(kComboBoxWidgetID, IID_ISTRINGLISTCONTROLDATA).SetOnBroadcast(logText);

    ASSERT_TRUE(mPanel->Choose(kComboBoxWidgetID, 1));
    ASSERT_TRUE(mPanel->Type(kComboBoxWidgetID, "typed"));

    // Choosing entry 1 sets the text to "second" before either broadcast. Typing broadcasts only
    // on the text protocol and leaves the selection at 1.
    EXPECT_EQ(log, "0x774 \"second\"; 0x775 \"second\"; 0x774 \"typed\"; ");
    EXPECT_EQ(mPanel->Read(kComboBoxWidgetID).mSelected, 1);
}

TEST_F(PanelTest, WhatAUserCannotDoFailsTheTestAndChangesNothing)
{
    struct Row {
        const char* name;
        std::function<bool(host::WidgetRobot&)> act;
        const char* reason;
    };
    // The drop-down shows Alpha, Beta and Gamma, so index 3 is past its end and kAlphaKey matches
    // no shown entry. kRowBoxWidgetID is not in the panel's tree.
    const Row rows[] = {
        {"a check box in a disabled group",
         [](host::WidgetRobot& panel) { return panel.Click(kGroupBoxWidgetID); }, "is disabled"},
        {"a check box in a hidden group",
         [](host::WidgetRobot& panel) { return panel.Click(kHiddenBoxWidgetID); }, "is hidden"},
        {"a click on a static text",
         [](host::WidgetRobot& panel) { return panel.Click(kLabelWidgetID); }, "takes no clicks"},
        {"typing into a check box",
         [](host::WidgetRobot& panel) { return panel.Type(kCheckBoxWidgetID, "x"); },
         "takes no typing"},
        {"an entry past the end",
         [](host::WidgetRobot& panel) { return panel.Choose(kDropDownWidgetID, 3); },
         "has no entry 3 (it has 3)"},
        {"an entry not shown",
         [](host::WidgetRobot& panel) { return panel.Choose(kDropDownWidgetID, "kAlphaKey"); },
         "has no entry \"kAlphaKey\""},
        {"a widget not in the tree",
         [](host::WidgetRobot& panel) { return panel.Click(kRowBoxWidgetID); }, "no widget"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Comparing Dump before and after proves the refused act changed nothing.
        const std::string before = mPanel->Dump();
        // done starts true, so a false afterwards can only come from act.
        bool done = true;
        // The act must add a nonfatal failure whose message contains the row's reason.
        EXPECT_NONFATAL_FAILURE(done = row.act(*mPanel), row.reason);
        EXPECT_FALSE(done);
        EXPECT_EQ(mPanel->Dump(), before);
    }
}

TEST_F(PanelTest, DumpShowsEachWidgetIndentedUnderItsContainer)
{
    // The click makes the check box dump as on.
    ASSERT_TRUE(mPanel->Click(kCheckBoxWidgetID));

    const std::string dump = mPanel->Dump();

    // Entries after the first start with a newline so they match whole lines. Each nesting level
    // adds two spaces, and the grouped check box line must directly follow its disabled panel.
    for (const char* line : {
             "panel 0x7c0010 (0, 0, 320, 300)\n",
             "\n  check box 0x7c0011 \"Show all\" (10, 10, 150, 30) on\n",
             "\n  drop-down 0x7c0015 (10, 70, 150, 90) entries [\"Alpha\", \"Beta\", \"Gamma\"] "
             "selected 1\n",
             "\n  icon check box 0x7c001b (250, 130, 266, 146) off picture 330\n",
             "\n  panel 0x7c001d (10, 190, 150, 240) disabled\n"
             "    check box 0x7c001e \"grouped\" (5, 5, 130, 25) off disabled\n",
             "\n    check box 0x7c0021 \"hidden\" (5, 5, 130, 25) off hidden\n",
         }) {
        EXPECT_NE(dump.find(line), std::string::npos) << line << "\nnot in\n" << dump;
    }
}
