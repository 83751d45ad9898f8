/*
 * Tests the place option dialog and the tool option dialog, both run modally. Each test registers
 * a script with mHost.Expect for the dialog's resource, then opens the dialog from the panel menu
 * or the tool. It checks the boxes or buttons shown, what the workspace data stores after OK, and
 * where a later placement lands. Box and Boxes turn checkbox states into short strings so a whole
 * dialog compares in one check.
 */
#include "host/core/data/IBoolData.h"
#include "host/testkit/DialogRobot.h"
#include "host/testkit/PaletteActions.h"
#include "host/testkit/ToolActions.h"
#include "host/ui/dialogs/IDialog.h"
#include "resources/VLActions.h"
#include "tests/layouttools/templates/TemplateTestSupport.h"
#include "tests/layouttools/templates/TmplPlaceOptionTestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace TA = host::ToolActions;
using templatetest::TemplateTest;
using templatetest::TopLevelBounds;

namespace {

constexpr WidgetID kFit = kVLTmplFitToFrameBoxWidgetID;
constexpr WidgetID kKeep = kVLTmplKeepProportionsBoxWidgetID;
constexpr WidgetID kText = kVLTmplKeepTextFrameBoxWidgetID;
constexpr WidgetID kSecond = kVLTmplKeepSecondKindBoxWidgetID;
constexpr WidgetID kThird = kVLTmplKeepThirdKindBoxWidgetID;

// A box as "on"/"off", with "-" when it is disabled: "on-".
std::string Box(const host::DialogRobot& dialog, WidgetID box)
{
    // A tri-state with no value counts as off; any nonzero state reads as on.
    const host::WidgetState state = dialog.Read(box);
    return std::string(state.mTriState.value_or(0) != 0 ? "on" : "off") +
           (state.mEnabled ? "" : "-");
}

std::vector<std::string> Boxes(const host::DialogRobot& dialog)
{
    std::vector<std::string> boxes;
    // The order of every expected list: fit, keep proportions, text frame, second kind, third
    // kind.
    for (WidgetID box : {kFit, kKeep, kText, kSecond, kThird}) {
        boxes.push_back(Box(dialog, box));
    }
    return boxes;
}

}  // namespace

class TmplOptionDialogsTest : public TemplateTest {
protected:
    TmplOptionDialogsTest() : mPalettes(mHost) {}

    int32 Flags() const { return QueryWorkspaceData<IVLTmplPlaceOptionData>()->GetFlags(); }

    // Opens the place option dialog from the panel menu; `script` answers it. Answers the
    // dialog (still referenced) for a look afterwards.
    InterfacePtr<IDialog> RunPlaceOptions(std::function<void(host::DialogRobot&)> script)
    {
        InterfacePtr<IDialog> opened;
        // The script is registered before the menu item is chosen, because the dialog runs within
        // that choice.
        mHost.Expect(kVLTmplPlaceOptionDialogRsrcID, [&](host::DialogRobot& dialog) {
            opened = InterfacePtr<IDialog>(&dialog.GetDialog(), UseDefaultIID());
            script(dialog);
        });
        EXPECT_EQ(mPalettes.ChooseMenuItem(kVLTmplFileListPanelMenu, kVLTmplPlaceOptionsActionID),
                  IActionManager::ChooseResult::kPerformed);
        return opened;
    }

    host::PaletteActions mPalettes;
};

TEST_F(TmplOptionDialogsTest, ThePlaceOptionDialogOpensWithTheFlagsAndStoresTheBoxes)
{
    using Boxes_ = std::vector<std::string>;
    struct Case {
        int32 flags;
        Boxes_ shown;
        std::vector<WidgetID> clicks;
        int32 stored;
    };
    // As the cases show, 0x10000 ticks fit, 0x100 keep proportions, 0x1 the text frame box and 0x2
    // the second kind. With fit off every other box is disabled, and with keep proportions on the
    // three kind boxes are disabled. Confirming without clicks stores the flags unchanged, and
    // ticking fit and the second kind from 0 stores 0x10002.
    const Case cases[] = {
        {0x10001, {"on", "off", "on", "off", "off"}, {}, 0x10001},
        {0x10100, {"on", "on", "off-", "off-", "off-"}, {}, 0x10100},
        {0, {"off", "off-", "off-", "off-", "off-"}, {kFit, kSecond}, 0x10002},
        // Unticking "fit" after ticking two kinds unticks and closes them.
        {0x10000, {"on", "off", "off", "off", "off"}, {kText, kThird, kFit}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        SetPlaceFlags(c.flags);
        Boxes_ shown;
        Boxes_ confirmed;
        InterfacePtr<IDialog> dialog = RunPlaceOptions([&](host::DialogRobot& robot) {
            shown = Boxes(robot);
            for (WidgetID click : c.clicks) {
                EXPECT_TRUE(robot.Click(click));
            }
            confirmed = Boxes(robot);
            EXPECT_EQ(robot.Ok(), WidgetID());
        });
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(Flags(), c.stored);
        ASSERT_NE(dialog, nullptr);
        // Confirmed: the boolean data says so; the menu action waited for it with false.
        InterfacePtr<IBoolData> result(dialog, UseDefaultIID());
        EXPECT_EQ(result->GetBool(), kTrue);
        EXPECT_EQ(dialog->GetWaits(), std::vector<bool16>{kFalse});
        // Only the last case also checks the boxes as they stood at confirmation.
        if (c.flags == 0x10000) {
            EXPECT_EQ(confirmed, (Boxes_{"off", "off-", "off-", "off-", "off-"}));
        }
    }
}

TEST_F(TmplOptionDialogsTest, TheToolOptionsChooseThePointThatLandsOnTheClick)
{
    const ClassID tool = TA::FindTool(mHost, "Template Tool");
    ASSERT_TRUE(TA::ChooseTool(mHost, tool));
    std::string shownBefore;
    mHost.Expect(kVLTmplPlaceToolOptionDialogRsrcID, [&](host::DialogRobot& dialog) {
        // A tri-state of 2 marks the selected radio button; before any click the top-left one is
        // selected.
        shownBefore = dialog.Read(kVLTmplPointTopLeftWidgetID).mTriState.value_or(0) == 2
                          ? "top-left"
                          : "other";
        EXPECT_TRUE(dialog.Click(kVLTmplPointCenterWidgetID));
        EXPECT_EQ(dialog.Ok(), WidgetID());
    });
    EXPECT_EQ(TA::ShowToolOptions(mHost, tool), kSuccess);
    EXPECT_EQ(shownBefore, "top-left");
    // The options showed the template list too.
    EXPECT_TRUE(mPalettes.IsPanelShown(kVLTmplFileLstPanelWidgetID));
    // Choosing the centre stores reference point 8 in the workspace and also writes the option
    // file, whose byte text from index 12 is read back.
    EXPECT_EQ(QueryWorkspaceData<IVLTmplPlaceOptionData>()->GetReferencePoint(), 8);
    const std::optional<std::string> bytes = TmplPlaceOptionFileAccess(mHost).Bytes();
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->substr(12), "08 00 00 00");

    SelectTemplate("a.indd");
    ASSERT_TRUE(TA::MouseDown(mHost, mTarget, PMPoint(300, 400)));
    ASSERT_TRUE(TA::MouseUp(mHost, mTarget, PMPoint(300, 400)));
    // The 100 x 50 rectangle is now centred on the click at (300, 400): 300 - 50 = 250 across and
    // 400 - 25 = 375 down.
    EXPECT_EQ(TopLevelBounds(mTarget), (std::vector<PMRect>{PMRect(250, 375, 350, 425)}));
}

TEST_F(TmplOptionDialogsTest, APointOutsideTheNineSelectsNoButtonAndStoresTheTopLeft)
{
    QueryWorkspaceData<IVLTmplPlaceOptionData>()->SetReferencePoint(9);
    const ClassID tool = TA::FindTool(mHost, "Template Tool");
    int32 selected = 0;
    mHost.Expect(kVLTmplPlaceToolOptionDialogRsrcID, [&](host::DialogRobot& dialog) {
        // Offsets 0x13D to 0x145 give nine widget IDs after kVLPrefix; each that reads 2 adds one
        // to the count.
        for (uint32 offset = 0x13D; offset <= 0x145; ++offset) {
            selected += dialog.Read(WidgetID(kVLPrefix + offset)).mTriState.value_or(0) == 2;
        }
        EXPECT_EQ(dialog.Ok(), WidgetID());
    });
    EXPECT_EQ(TA::ShowToolOptions(mHost, tool), kSuccess);
    EXPECT_EQ(selected, 0);
    // With no button selected, OK stores 4 in place of the 9 that lies outside the nine buttons.
    EXPECT_EQ(QueryWorkspaceData<IVLTmplPlaceOptionData>()->GetReferencePoint(), 4);
}
