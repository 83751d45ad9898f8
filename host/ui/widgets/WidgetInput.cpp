/*
 * Applies a user's click, typing or list choice to a widget the way the host would. Each entry
 * point first calls CanTakeInput, which checks that the widget itself is visible and that it and
 * each ancestor reached through IWidgetParent are enabled. A click goes to SendClick first and
 * falls back to clickKind only when that returns false. Typing must pass DescribeRefusedBoxText
 * before SetString. A list choice is bounds-checked, then handed to the drop-down controller.
 * Refusals write a message built by describe into `refusal`.
 */
#include "host/ui/widgets/WidgetInput.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/CAlert.h"
#include "host/ui/widgets/IBooleanControlData.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IDropDownListController.h"
#include "host/ui/widgets/IStringListControlData.h"
#include "host/ui/widgets/ITextControlData.h"
#include "host/ui/widgets/ITriStateControlData.h"
#include "host/ui/widgets/IWidgetParent.h"
#include "host/ui/widgets/NumberBoxCheck.h"
#include "host/ui/widgets/WidgetChange.h"

#include "host/core/strings/PMString.h"
#include <sstream>

namespace host {

static std::string describe(const IControlView* widget)
{
    std::ostringstream out;
    // Gives the kind name and the widget ID in hex; for example, ID 255 on a check box reads
    // "check box 0xff".
    out << GetWidgetKindName(widget->GetKind()) << " 0x" << std::hex << widget->GetWidgetID().Get();
    return out.str();
}

static bool refuse(std::string& refusal, const IControlView* widget, const std::string& why)
{
    // Returns false so that a caller can write `return refuse(...)`.
    refusal = describe(widget) + " " + why;
    return false;
}

// True when the widget and every container above it are enabled.
static bool isEnabledInTree(const IControlView* widget)
{
    InterfacePtr<IControlView> current(widget, UseDefaultIID());
    while (current) {
        if (!current->IsEnabled()) {
            return false;
        }
        InterfacePtr<IWidgetParent> link(current, UseDefaultIID());
        // The walk ends, counting as enabled, at the first boss without a parent link or without a
        // control view.
        current = InterfacePtr<IControlView>(link ? link->GetParent() : nullptr, UseDefaultIID());
    }
    return true;
}

bool CanTakeInput(const IControlView* widget, std::string& refusal)
{
    // A null widget cannot go through describe, which dereferences it.
    if (!widget) {
        refusal = "no widget";
        return false;
    }
    if (!widget->IsVisible()) {
        return refuse(refusal, widget, "is hidden");
    }
    if (!isEnabledInTree(widget)) {
        return refuse(refusal, widget, "is disabled");
    }
    return true;
}

void PressButton(IControlView* button)
{
    InterfacePtr<ITriStateControlData> triState(button, UseDefaultIID());
    InterfacePtr<IBooleanControlData> boolean(button, UseDefaultIID());
    // A button without either data interface still gets the redraw.
    InvalidateWidget(button);
    if (triState) {
        BroadcastWidgetChange(triState, kTurnedOnMessage, IID_ITRISTATECONTROLDATA);
    }
    if (boolean) {
        BroadcastWidgetChange(boolean, kTurnedOnMessage, IID_IBOOLEANCONTROLDATA);
    }
}

// The host's own handling of a click on a widget without an event handler.
static ErrorCode clickKind(IControlView* widget, std::string& refusal)
{
    // Held: observers may release the widget's tree.
    InterfacePtr<IControlView> view(widget, UseDefaultIID());
    InterfacePtr<ITriStateControlData> triState(view, UseDefaultIID());
    InterfacePtr<IBooleanControlData> boolean(view, UseDefaultIID());
    // A kind whose data interface is missing breaks out to the refusal below, the same as a kind
    // that takes no clicks.
    switch (view->GetKind()) {
    case WidgetKind::kCheckBox:
        if (!triState) {
            break;
        }
        // Anything not selected, mixed included, turns on; only a selected box turns off.
        triState->SetState(triState->IsSelected() ? ITriStateControlData::kUnselected
                                                  : ITriStateControlData::kSelected);
        return kSuccess;
    case WidgetKind::kRadioButton:
        if (!triState) {
            break;
        }
        triState->Select();
        return kSuccess;
    case WidgetKind::kButton:
        PressButton(view);
        return kSuccess;
    case WidgetKind::kIconCheckBox:
        if (!boolean) {
            break;
        }
        if (boolean->IsSelected()) {
            boolean->Deselect();
        } else {
            boolean->Select();
        }
        return kSuccess;
    case WidgetKind::kPanel:
    case WidgetKind::kStaticText:
    case WidgetKind::kEditBox:
    case WidgetKind::kNumberBox:
    case WidgetKind::kMeasurementBox:
    case WidgetKind::kDropDown:
    case WidgetKind::kComboBox:
    case WidgetKind::kHostedView:
    case WidgetKind::kTreeView:
        break;
    }
    refuse(refusal, view, "takes no clicks");
    return kFailure;
}

ErrorCode ClickWidget(IControlView* widget, std::string& refusal, ClickKind kind)
{
    if (!CanTakeInput(widget, refusal)) {
        return kFailure;
    }
    if (SendClick(widget, kind)) {
        return kSuccess;
    }
    // Held: the first click's observers may release the widget's tree.
    InterfacePtr<IControlView> view(widget, UseDefaultIID());
    const ErrorCode first = clickKind(view, refusal);
    // A double click runs the host handling a second time only if the first run succeeded, so a
    // check box toggles back to its starting state. Every other click kind takes one pass.
    if (first != kSuccess || kind != ClickKind::kDoubleClick) {
        return first;
    }
    return clickKind(view, refusal);
}

ErrorCode TypeIntoWidget(IControlView* widget, const PMString& text, std::string& refusal)
{
    if (!CanTakeInput(widget, refusal)) {
        return kFailure;
    }
    InterfacePtr<ITextControlData> data(widget, UseDefaultIID());
    switch (widget->GetKind()) {
    case WidgetKind::kEditBox:
    case WidgetKind::kNumberBox:
    case WidgetKind::kMeasurementBox:
    case WidgetKind::kComboBox:
        // A box of these kinds without text data is refused like a kind that takes no typing.
        if (!data) {
            break;
        }
        {
            // A box with a range refuses what it does not take as the host does: an alert
            // that names the box and its range, and the box keeps its text.
            const std::string refused = DescribeRefusedBoxText(widget, text.GetUTF8String());
            // An empty description means the text is accepted.
            if (!refused.empty()) {
                PMString alert(refused.c_str());
                alert.SetTranslatable(false);
                CAlert::ErrorAlert(alert);
                refusal = refused;
                return kFailure;
            }
            PMString typed(text);
            typed.SetTranslatable(false);
            data->SetString(typed);
        }
        return kSuccess;
    case WidgetKind::kPanel:
    case WidgetKind::kStaticText:
    case WidgetKind::kCheckBox:
    case WidgetKind::kRadioButton:
    case WidgetKind::kButton:
    case WidgetKind::kIconCheckBox:
    case WidgetKind::kDropDown:
    case WidgetKind::kHostedView:
    case WidgetKind::kTreeView:
        break;
    }
    refuse(refusal, widget, "takes no typing");
    return kFailure;
}

ErrorCode ChooseListEntry(IControlView* widget, int32 index, std::string& refusal)
{
    if (!CanTakeInput(widget, refusal)) {
        return kFailure;
    }
    InterfacePtr<IStringListControlData> list(widget, UseDefaultIID());
    InterfacePtr<IDropDownListController> controller(widget, UseDefaultIID());
    // Both are needed: the list gives the bounds and the controller makes the choice.
    if (!list || !controller) {
        refuse(refusal, widget, "has no list to choose from");
        return kFailure;
    }
    if (index < 0 || index >= list->Length()) {
        // Example: a three-entry list with index 3 is refused with "... has no entry 3 (it has
        // 3)".
        refuse(refusal, widget,
               "has no entry " + std::to_string(index) + " (it has " +
                   std::to_string(list->Length()) + ")");
        return kFailure;
    }
    controller->Select(index);
    return kSuccess;
}

}  // namespace host
