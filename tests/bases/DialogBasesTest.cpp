/*
 * Exercises the plug-in's dialog controller and observer bases, and the plain pair of
 * implementations, through a test plug-in with two dialog bosses and two views. Each test opens a
 * dialog modally through IDialogMgr, while a DialogRobot script registered with the host reads and
 * clicks its widgets and closes it. BasesController and BasesObserver append what they did to
 * gLog, which the test compares once the dialog has closed. This checks both what the widgets show
 * and the order in which the controller and observer act.
 */
#include "bases/CvlBaseDialogController.h"
#include "bases/CvlBaseDialogObserver.h"

#include "host/core/ids/CoreIDs.h"
#include "host/core/ids/DialogIDs.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/ClassDefinition.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/testkit/DialogRobot.h"
#include "host/testkit/TestHost.h"
#include "host/ui/dialogs/IDialogMgr.h"
#include "host/ui/dialogs/MLocaleSetting.h"
#include "host/ui/dialogs/ResourceRef.h"
#include "host/ui/views/ViewDefinition.h"
#include "host/ui/widgets/IControlView.h"
#include "resources/VLDialogIDs.h"

#include <gtest/gtest.h>

#include <string>

// A dialog whose controller and observer derive the plug-in's dialog bases, and one made of the
// plug-in's plain pair. The observer logs what it hears of the first box and acts on its two
// buttons; the controller disables the second box and hides the note when the dialog opens.
namespace {

constexpr uint32 kBasesPrefix = 0x6C0200;
constexpr PluginID kBasesPluginID{kBasesPrefix};
constexpr ClassID kBasesDialogBoss{kBasesPrefix + 0x01};
constexpr ClassID kPlainPairDialogBoss{kBasesPrefix + 0x02};
constexpr ImplementationID kBasesControllerImpl{kBasesPrefix + 0x01};
constexpr ImplementationID kBasesObserverImpl{kBasesPrefix + 0x02};
// Open builds a ResourceRef from kBasesPluginID and one of these IDs, and kBasesViews maps each ID
// to its widget list.
constexpr RsrcID kBasesDialogView{100};
constexpr RsrcID kPlainPairDialogView{101};
constexpr WidgetID kBasesDialogWidgetID{kBasesPrefix + 0x01};
constexpr WidgetID kFirstBoxWidgetID{kBasesPrefix + 0x02};
constexpr WidgetID kSecondBoxWidgetID{kBasesPrefix + 0x03};
constexpr WidgetID kNoteWidgetID{kBasesPrefix + 0x04};
constexpr WidgetID kDisableButtonWidgetID{kBasesPrefix + 0x05};
constexpr WidgetID kShowButtonWidgetID{kBasesPrefix + 0x06};
constexpr WidgetID kPlainDialogWidgetID{kBasesPrefix + 0x07};
// No widget of either dialog has this ID.
constexpr WidgetID kMissingWidgetID{kBasesPrefix + 0x7F};

// Cleared in SetUp; the controller and observer append "; "-terminated entries to it.
std::string gLog;
FactoryList gBasesFactoryList;

class BasesController final : public CvlBaseDialogController {
public:
    explicit BasesController(IPMUnknown* boss) : CvlBaseDialogController(boss) {}

    // The base initializes first, then the second box is disabled and the note hidden. The log
    // records whether FindWidget returned null for the absent ID.
    void InitializeDialogFields(IActiveContext* context) override
    {
        CvlBaseDialogController::InitializeDialogFields(context);
        DisableWidget(kSecondBoxWidgetID);
        HideWidget(kNoteWidgetID);
        gLog += FindWidget(kMissingWidgetID) == nullptr ? "no missing widget; " : "found; ";
    }
    // Logs "apply; ". It appears only in the test that closes with OK, not after Cancel.
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override { gLog += "apply; "; }
};

class BasesObserver final : public CvlBaseDialogObserver {
public:
    explicit BasesObserver(IPMUnknown* boss) : CvlBaseDialogObserver(boss) {}

    // Attaches the base's own observers first, then watches the tri-state data of the first box
    // and both buttons. AutoDetach mirrors this, so every watched widget is detached again.
    void AutoAttach() override
    {
        CvlBaseDialogObserver::AutoAttach();
        for (WidgetID widget : kWatched) {
            AttachToWidget(widget, IID_ITRISTATECONTROLDATA);
        }
    }
    void AutoDetach() override
    {
        CvlBaseDialogObserver::AutoDetach();
        for (WidgetID widget : kWatched) {
            DetachFromWidget(widget, IID_ITRISTATECONTROLDATA);
        }
    }
    // The base runs first. The widget ID comes from the subject's IControlView and is empty when
    // the subject has none. For the first box, the observer logs on or off together with whether
    // the box was still enabled. The disable button logs what the absent widget's tri-state reads
    // (the first test expects 0), then disables the first box and the absent widget. The show
    // button shows the note, enables the second box and sets it unselected. Button presses act
    // only on kTurnedOnMessage.
    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy changedBy) override
    {
        CvlBaseDialogObserver::Update(message, subject, protocol, changedBy);
        InterfacePtr<IControlView> widget(subject, UseDefaultIID());
        const WidgetID id = widget ? widget->GetWidgetID() : WidgetID();
        if (id == kFirstBoxWidgetID) {
            gLog += message == kTurnedOnMessage ? "box on" : "box off";
            gLog += widget->IsEnabled() ? " (enabled); " : " (disabled); ";
        } else if (id == kDisableButtonWidgetID && message == kTurnedOnMessage) {
            gLog +=
                "missing reads " + std::to_string(GetTriStateControlData(kMissingWidgetID)) + "; ";
            DisableWidget(kFirstBoxWidgetID);
            DisableWidget(kMissingWidgetID);
            gLog += "disabled; ";
        } else if (id == kShowButtonWidgetID && message == kTurnedOnMessage) {
            ShowWidget(kNoteWidgetID);
            EnableWidget(kSecondBoxWidgetID);
            SetTriStateControlData(kSecondBoxWidgetID, ITriStateControlData::kUnselected, kTrue,
                                   kFalse);
        }
    }

private:
    // The widgets AutoAttach and AutoDetach walk over.
    static constexpr WidgetID kWatched[] = {kFirstBoxWidgetID, kDisableButtonWidgetID,
                                            kShowButtonWidgetID};
};

}  // namespace

VL_REGISTER_IMPLEMENTATION(gBasesFactoryList, BasesController, kBasesControllerImpl);
VL_REGISTER_IMPLEMENTATION(gBasesFactoryList, BasesObserver, kBasesObserverImpl);

static constexpr InterfaceEntry kBasesDialogInterfaces[] = {
    {IID_IDIALOGCONTROLLER, kBasesControllerImpl},
    {IID_IOBSERVER, kBasesObserverImpl},
};
// The plain pair from the linked plug-in, with nothing derived from it.
static constexpr InterfaceEntry kPlainPairDialogInterfaces[] = {
    {IID_IDIALOGCONTROLLER, kvlDialogControllerImpl},
    {IID_IOBSERVER, kvlDialogObserverImpl},
};
// Both bosses derive from kDialogBoss.
static constexpr ClassDefinition kBasesClasses[] = {
    {kBasesDialogBoss, kDialogBoss, kBasesDialogInterfaces},
    {kPlainPairDialogBoss, kDialogBoss, kPlainPairDialogInterfaces},
};
// The depth-0 panel names the dialog boss, and the depth-1 widgets are its children. Both boxes
// start selected, so disabling the first box visibly unchecks it.
static constexpr WidgetDefinition kBasesDialogWidgets[] = {
    Widget(0, WidgetKind::kPanel, kBasesDialogWidgetID, {0, 0, 300, 160}).Class(kBasesDialogBoss),
    Widget(1, WidgetKind::kCheckBox, kFirstBoxWidgetID, {10, 10, 140, 30})
        .PlainText("First")
        .State(ITriStateControlData::kSelected),
    Widget(1, WidgetKind::kCheckBox, kSecondBoxWidgetID, {150, 10, 290, 30})
        .PlainText("Second")
        .State(ITriStateControlData::kSelected),
    Widget(1, WidgetKind::kStaticText, kNoteWidgetID, {10, 40, 290, 60}).PlainText("Note"),
    Widget(1, WidgetKind::kButton, kDisableButtonWidgetID, {10, 70, 140, 90}).PlainText("Disable"),
    Widget(1, WidgetKind::kButton, kShowButtonWidgetID, {150, 70, 290, 90}).PlainText("Show"),
    Widget(1, WidgetKind::kButton, kOKButtonWidgetID, {120, 120, 200, 150}).PlainText("OK"),
    Widget(1, WidgetKind::kButton, kCancelButtonWidgetID, {210, 120, 290, 150}).PlainText("Cancel"),
};
// This box sets no state, and the third test reads it as unselected.
static constexpr WidgetDefinition kPlainPairDialogWidgets[] = {
    Widget(0, WidgetKind::kPanel, kPlainDialogWidgetID, {0, 0, 300, 160})
        .Class(kPlainPairDialogBoss),
    Widget(1, WidgetKind::kCheckBox, kFirstBoxWidgetID, {10, 10, 140, 30}).PlainText("First"),
    Widget(1, WidgetKind::kButton, kOKButtonWidgetID, {120, 120, 200, 150}).PlainText("OK"),
    Widget(1, WidgetKind::kButton, kCancelButtonWidgetID, {210, 120, 290, 150}).PlainText("Cancel"),
};
static constexpr ViewDefinition kBasesViews[] = {
    {kBasesDialogView, kBasesDialogWidgets, {}},
    {kPlainPairDialogView, kPlainPairDialogWidgets, {}},
};
static PlugIn sBasesPlugIn(kBasesPluginID, gBasesFactoryList,
                           PluginResources().Classes(kBasesClasses).Views(kBasesViews), nullptr);

class DialogBasesTest : public ::testing::Test {
protected:
    // Links the plug-in returned by GetPlugIn next to the test plug-in, which supplies the plain
    // pair's implementations.
    DialogBasesTest()
        : mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn()).LinkPlugIn(&sBasesPlugIn))
    {}
    void SetUp() override
    {
        gLog.clear();
        ASSERT_TRUE(mHost.Start());
    }
    void TearDown() override { mHost.Stop(); }

    // Opens the dialog of the view modally, answered by `script`; false when it was not made.
    bool Open(RsrcID view, std::function<void(host::DialogRobot&)> script)
    {
        // The script is registered before the dialog is created, so it is ready when the dialog
        // opens.
        mHost.Expect(view, std::move(script));
        InterfacePtr<IApplication> application(mHost.GetSession()->QueryApplication());
        InterfacePtr<IDialogMgr> dialogs(application, UseDefaultIID());
        const ResourceRef resource(MLocaleSetting::GetLocale(), kBasesPluginID, kViewRsrcType, view,
                                   kTrue);
        // Created inside mHost.Call. A null dialog makes Open return false.
        InterfacePtr<IDialog> dialog(mHost.Call([&] {
            return dialogs->CreateNewDialog(resource, IDialog::kMovableModal, kTrue, kTrue, kFalse);
        }));
        if (!dialog) {
            return false;
        }
        mHost.Call([&] {
            dialog->Open(nullptr, kTrue);
            dialog->WaitForDialog(kFalse);
        });
        // True only if the dialog is closed after waiting, so a script that leaves it open fails
        // the ASSERT.
        return !dialog->IsOpen();
    }

    host::TestHost mHost;
};

// The first box is on and enabled when Disable is clicked. The observer logs it turning off while
// still enabled, and only then logs "disabled". OK adds "apply".
TEST_F(DialogBasesTest, TheObserverUnchecksBeforeItDisablesTheControllerOnlyDisables)
{
    ASSERT_TRUE(Open(kBasesDialogView, [](host::DialogRobot& dialog) {
        // The controller disabled the second box when the dialog opened: still checked.
        const host::WidgetState second = dialog.Read(kSecondBoxWidgetID);
        EXPECT_FALSE(second.mEnabled);
        EXPECT_EQ(second.mTriState, ITriStateControlData::kSelected);
        EXPECT_FALSE(dialog.Read(kNoteWidgetID).mVisible);

        EXPECT_TRUE(dialog.Click(kDisableButtonWidgetID));
        const host::WidgetState first = dialog.Read(kFirstBoxWidgetID);
        EXPECT_FALSE(first.mEnabled);
        EXPECT_EQ(first.mTriState, ITriStateControlData::kUnselected);

        // The observer's show, enable and unnotified set.
        EXPECT_TRUE(dialog.Click(kShowButtonWidgetID));
        EXPECT_TRUE(dialog.Read(kNoteWidgetID).mVisible);
        EXPECT_TRUE(dialog.Read(kSecondBoxWidgetID).mEnabled);
        EXPECT_EQ(dialog.Read(kSecondBoxWidgetID).mTriState, ITriStateControlData::kUnselected);
        EXPECT_EQ(dialog.Ok(), WidgetID());
    }));
    // The tri-state of a widget the dialog lacks reads 0, and disabling it does nothing; the
    // box's own observer hears it turn off while it is still enabled.
    EXPECT_EQ(gLog, "no missing widget; missing reads 0; box off (enabled); disabled; apply; ");
}

// Clicking the first box turns it off first, and that is logged before the disable button acts.
// Disabling the already unchecked box adds no further box entry, and Cancel adds no "apply".
TEST_F(DialogBasesTest, DisablingAnUncheckedBoxThroughTheObserverBroadcastsNothing)
{
    ASSERT_TRUE(Open(kBasesDialogView, [](host::DialogRobot& dialog) {
        EXPECT_TRUE(dialog.Click(kFirstBoxWidgetID));
        EXPECT_TRUE(dialog.Click(kDisableButtonWidgetID));
        EXPECT_FALSE(dialog.Read(kFirstBoxWidgetID).mEnabled);
        dialog.Cancel();
    }));
    EXPECT_EQ(gLog, "no missing widget; box off (enabled); missing reads 0; disabled; ");
}

// Runs once closing with OK and once with Cancel. Open returning true means the dialog closed both
// ways.
TEST_F(DialogBasesTest, ThePlainPairFillsNothingAndClosesOnOkAndCancel)
{
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        ASSERT_TRUE(Open(kPlainPairDialogView, [ok](host::DialogRobot& dialog) {
            EXPECT_EQ(dialog.Read(kFirstBoxWidgetID).mTriState, ITriStateControlData::kUnselected);
            EXPECT_TRUE(dialog.Click(kFirstBoxWidgetID));
            if (ok) {
                EXPECT_EQ(dialog.Ok(), WidgetID());
            } else {
                dialog.Cancel();
            }
        }));
    }
}
