/*
 * Implements list selection by reading and writing the selected index of the widget's host string
 * list, reached by querying the same boss and casting to the host class. Select checks the index,
 * stores it, requests a redraw, copies the entry into a combo box's text and broadcasts last.
 * Observers therefore see both the new index and the new text.
 */
#include "host/ui/widgets/IDropDownListController.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/widgets/ITextControlData.h"
#include "host/ui/widgets/StringListControlData.h"
#include "host/ui/widgets/WidgetChange.h"

namespace host {

// The host's IDropDownListController (kDropDownListControllerImpl). The selection lives with
// the widget's host string list; without one, nothing is selected and selecting is ignored.
class DropDownListController final : public CPMUnknown<IDropDownListController> {
public:
    explicit DropDownListController(IPMUnknown* boss) : CPMUnknown<IDropDownListController>(boss) {}

    int32 GetSelected() const override
    {
        InterfacePtr<IStringListControlData> list(this, UseDefaultIID());
        const auto* entries = dynamic_cast<const StringListControlData*>(list.get());
        // A string list that is not the host implementation counts as no selection.
        return entries ? entries->GetSelectedIndex() : -1;
    }

    void Select(int32 index, bool16 invalidate, bool16 notify) override
    {
        InterfacePtr<IStringListControlData> list(this, UseDefaultIID());
        auto* entries = dynamic_cast<StringListControlData*>(list.get());
        if (!entries || index < -1 || index >= entries->Length()) {
            return;
        }
        entries->SetSelectedIndex(index);
        if (invalidate) {
            InvalidateWidget(this);
        }
        // A combo box shows the chosen entry as its text.
        InterfacePtr<ITextControlData> text(this, UseDefaultIID());
        // Deselecting leaves a combo box's text as it was.
        if (text && index >= 0) {
            text->SetString(entries->GetString(index), invalidate, notify);
        }
        if (notify) {
            BroadcastWidgetChange(this, kListSelectionChangedMessage, IID_ISTRINGLISTCONTROLDATA);
        }
    }
};

HOST_REGISTER_IMPLEMENTATION(DropDownListController, kDropDownListControllerImpl);

}  // namespace host
