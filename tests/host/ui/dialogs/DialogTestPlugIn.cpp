/*
 * Defines the dialog test plug-in: two controllers and one observer that record each call the host
 * makes and store results on the dialog boss, the two bosses that tie them together, the widget
 * trees of four views and an English string table. The host creates a dialog from a view whose
 * root panel names a boss. That boss's controller is then initialized, validated and applied, and
 * its observer is attached and detached. Each of these steps appends its word to gDialogTestLog in
 * the order the host calls it. Tests read the log and the boss's boolean data to see what
 * happened.
 */
#include "tests/host/ui/dialogs/DialogTestPlugIn.h"

#include "host/core/data/IBoolData.h"
#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/CoreIDs.h"
#include "host/core/ids/DialogIDs.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/ClassDefinition.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/strings/PMString.h"
#include "host/core/strings/StringTable.h"
#include "host/ui/CAlert.h"
#include "host/ui/dialogs/CDialogController.h"
#include "host/ui/dialogs/CDialogObserver.h"
#include "host/ui/dialogs/IPointListData.h"
#include "host/ui/dialogs/IStringListData.h"
#include "host/ui/views/ViewDefinition.h"
#include "host/ui/widgets/IControlView.h"
#include "tests/host/ui/dialogs/DialogTestIDs.h"

// This file only ever appends to it, so words from earlier dialogs stay until a reader empties it.
std::string gDialogTestLog;

// Filled by the three VL_REGISTER_IMPLEMENTATION lines below and handed to the PlugIn with its
// ImplementationIDs.
static FactoryList gDialogTestFactoryList;

namespace {

class NameController final : public CDialogController {
public:
    explicit NameController(IPMUnknown* boss) : CDialogController(boss) {}

    void InitializeDialogFields(IActiveContext* context) override
    {
        // The base runs first, so the name text and the boolean set below are applied after
        // whatever it sets.
        CDialogController::InitializeDialogFields(context);
        gDialogTestLog += "initialize; ";
        SetInitialized(kFalse);
        SetTextControlData(kNameBoxWidgetID, PMString("start"));
        // Reset to false on each initialize, so the boolean data reports acceptance only for a
        // dialog that applied after it was opened. Callers read it as whether OK went through.
        InterfacePtr<IBoolData> accepted(this, UseDefaultIID());
        accepted->Set(kFalse);
        SetInitialized(kTrue);
    }

    WidgetID ValidateDialogFields(IActiveContext* context) override
    {
        gDialogTestLog += "validate; ";
        // An empty name stops here with a warning and the name box's ID, which tells the host
        // which field failed. The base's checks run only for a non-empty name.
        if (GetTextControlData(kNameBoxWidgetID).IsEmpty()) {
            CAlert::WarningAlert(PMString("kNameMissingKey"));
            return kNameBoxWidgetID;
        }
        return CDialogController::ValidateDialogFields(context);
    }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override
    {
        gDialogTestLog += "apply; ";
        // Sets acceptance first, then stores the name as a one-element string list and the count
        // box's value as the point (count, 0). For example, a count box holding 3 gives the point
        // list {(3, 0)}.
        InterfacePtr<IBoolData> accepted(this, UseDefaultIID());
        accepted->Set(kTrue);
        InterfacePtr<IStringListData> names(this, UseDefaultIID());
        names->SetStringList({GetTextControlData(kNameBoxWidgetID)});
        InterfacePtr<IPointListData> size(this, UseDefaultIID());
        size->Set({PMPoint(GetTextValue(kCountBoxWidgetID), 0)});
    }
};

class NameObserver final : public CDialogObserver {
public:
    explicit NameObserver(IPMUnknown* boss) : CDialogObserver(boss) {}

    void AutoAttach() override
    {
        // The base attaches first, then this subscribes to the loud box's tristate data so that
        // Update hears it turn on. AutoDetach drops the same subscription after the base's detach.
        CDialogObserver::AutoAttach();
        gDialogTestLog += "attach; ";
        AttachToWidget(kLoudBoxWidgetID, IID_ITRISTATECONTROLDATA);
    }

    void AutoDetach() override
    {
        CDialogObserver::AutoDetach();
        gDialogTestLog += "detach; ";
        DetachFromWidget(kLoudBoxWidgetID, IID_ITRISTATECONTROLDATA);
    }

    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy changedBy) override
    {
        CDialogObserver::Update(message, subject, protocol, changedBy);
        InterfacePtr<IControlView> widget(subject, UseDefaultIID());
        // Only a turned-on message from the loud box is logged. Turning it off, or a message from
        // any other widget, reaches only the base. The null check covers subjects that are not
        // control views.
        if (message == kTurnedOnMessage && widget && widget->GetWidgetID() == kLoudBoxWidgetID) {
            gDialogTestLog += "loud; ";
        }
    }
};

// Serves both the plain and the range dialog, whose root panels both name the plain boss. It has
// no validation of its own and only records acceptance.
class PlainController final : public CDialogController {
public:
    explicit PlainController(IPMUnknown* boss) : CDialogController(boss) {}

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override
    {
        InterfacePtr<IBoolData> accepted(this, UseDefaultIID());
        accepted->Set(kTrue);
    }
};

}  // namespace

VL_REGISTER_IMPLEMENTATION(gDialogTestFactoryList, NameController, kNameControllerImpl);
VL_REGISTER_IMPLEMENTATION(gDialogTestFactoryList, NameObserver, kNameObserverImpl);
VL_REGISTER_IMPLEMENTATION(gDialogTestFactoryList, PlainController, kPlainControllerImpl);

// The name boss brings its own controller and observer, while the plain boss lists only a
// controller.
static constexpr InterfaceEntry kNameDialogInterfaces[] = {
    {IID_IDIALOGCONTROLLER, kNameControllerImpl},
    {IID_IOBSERVER, kNameObserverImpl},
};
static constexpr InterfaceEntry kPlainDialogInterfaces[] = {
    {IID_IDIALOGCONTROLLER, kPlainControllerImpl},
};
static constexpr ClassDefinition kDialogTestPlugInClasses[] = {
    {kNameDialogBoss, kDialogBoss, kNameDialogInterfaces},
    {kPlainDialogBoss, kDialogBoss, kPlainDialogInterfaces},
};

// The drop-down's entries; Selected(0) starts it on "small".
static constexpr const char* kSizes[] = {"small", "large"};
// The first number is each widget's depth. The depth-0 panel is the view's root and names the boss
// whose controller runs the dialog, and depth-1 widgets are its children. The OK and Cancel
// buttons use the host's widget IDs.
static constexpr WidgetDefinition kNameDialogWidgets[] = {
    Widget(0, WidgetKind::kPanel, kNameDialogWidgetID, {0, 0, 300, 160}).Class(kNameDialogBoss),
    Widget(1, WidgetKind::kEditBox, kNameBoxWidgetID, {10, 10, 200, 30}),
    Widget(1, WidgetKind::kCheckBox, kLoudBoxWidgetID, {10, 40, 200, 60}).PlainText("Loud"),
    Widget(1, WidgetKind::kNumberBox, kCountBoxWidgetID, {10, 70, 100, 90}),
    Widget(1, WidgetKind::kDropDown, kSizeListWidgetID, {110, 70, 200, 90})
        .PlainEntries(kSizes)
        .Selected(0),
    Widget(1, WidgetKind::kButton, kOKButtonWidgetID, {120, 120, 200, 150}).PlainText("OK"),
    Widget(1, WidgetKind::kButton, kCancelButtonWidgetID, {210, 120, 290, 150}).PlainText("Cancel"),
};
// No buttons and no observer of its own: only the loud check box under a plain-boss root.
static constexpr WidgetDefinition kPlainDialogWidgets[] = {
    Widget(0, WidgetKind::kPanel, kPlainDialogWidgetID, {0, 0, 200, 100}).Class(kPlainDialogBoss),
    Widget(1, WidgetKind::kCheckBox, kLoudBoxWidgetID, {10, 10, 150, 30}).PlainText("Loud"),
};
// Counts, a length in points, a step above 0; a hidden and a disabled box that no one can mend.
static constexpr WidgetDefinition kRangeDialogWidgets[] = {
    Widget(0, WidgetKind::kPanel, kRangeDialogWidgetID, {0, 0, 200, 160}).Class(kPlainDialogBoss),
    Widget(1, WidgetKind::kNumberBox, kCopiesBoxWidgetID, {10, 10, 100, 30})
        .PlainText("1")
        .Range(host::CountRange("Copies", 99)),
    Widget(1, WidgetKind::kMeasurementBox, kGapBoxWidgetID, {10, 40, 100, 60})
        .PlainText("0")
        .Range(host::LengthRange("Gap")),
    Widget(1, WidgetKind::kNumberBox, kStepBoxWidgetID, {10, 70, 100, 90})
        .PlainText("1")
        .Range(host::ValueAbove("kStepLabelKey", 0)),
    Widget(1, WidgetKind::kPanel, kHiddenRangeGroupWidgetID, {110, 10, 190, 60}).Hidden(),
    Widget(2, WidgetKind::kNumberBox, kHiddenRangeBoxWidgetID, {0, 0, 80, 20})
        .PlainText("-1")
        .Range(host::CountRange("Hidden", 9)),
    Widget(1, WidgetKind::kNumberBox, kDisabledRangeBoxWidgetID, {110, 70, 190, 90})
        .PlainText("-1")
        .Range(host::CountRange("Disabled", 9))
        .Disabled(),
};
// Its root names no boss, so this view brings no dialog controller.
static constexpr WidgetDefinition kNotADialogWidgets[] = {
    Widget(0, WidgetKind::kPanel, kNotADialogWidgetID, {0, 0, 200, 100}),
};
static constexpr ViewDefinition kViews[] = {
    {kNameDialogView, kNameDialogWidgets, {}},
    {kPlainDialogView, kPlainDialogWidgets, {}},
    {kNotADialogView, kNotADialogWidgets, {}},
    {kRangeDialogView, kRangeDialogWidgets, {}},
};
// kStepLabelKey is the step box's range label. The host's alert names that box "Step", taken from
// the translated "Step:" without its colon.
static constexpr StringTableEntry kEnglishStrings[] = {
    {"kNameMissingKey", "Please give a name."},
    {"kStepLabelKey", "Step:"},
};
static constexpr StringTable kStringTables[] = {
    {kEnglishLocale, kEnglishStrings},
};

static constexpr PluginResources kDialogTestPlugInResources =
    PluginResources().Classes(kDialogTestPlugInClasses).Views(kViews).StringTables(kStringTables);

// A static object, so the plug-in exists for the whole test program. GetDialogTestPlugIn hands out
// its address to link into a test host.
static PlugIn sDialogTestPlugIn(kDialogTestPluginID, gDialogTestFactoryList,
                                kDialogTestPlugInResources, nullptr);

const PlugIn* GetDialogTestPlugIn()
{
    return &sDialogTestPlugIn;
}
