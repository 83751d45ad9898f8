#pragma once

#include "host/ui/actions/CActionComponent.h"

#include <string>
#include <vector>

namespace TF {
class FieldBase;
}

// The data field list panel's action component: the five commands of the panel's menu and
// buttons (apply the selected fields to the layout selection, write their values into the
// document, step through their places in the document, show the records and fields of the
// layout selection, switch their ignore mark). Its state operation enables by three tests
// (selected rows, formats in the data, a front document); performing never looks at the
// states, so a panel button runs its action even while the menu shows it disabled.
//
// The step-through remembers the field whose places it walks and how far it went, for as long
// as the plug-in is loaded and for every document and panel alike. The host makes one action
// component per session, so a new session starts from the first place again.
class VLDataFldActionComponent : public CActionComponent {
public:
    explicit VLDataFldActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}

    void UpdateActionStates(IActiveContext* context, ActionStateList* list, GSysPoint mousePoint,
                            IPMUnknown* widget) override;
    void DoAction(IActiveContext* context, ActionID action, GSysPoint mousePoint,
                  IPMUnknown* widget) override;

    // The data objects of the list's selected rows, in selection order.
    static std::vector<TF::FieldBase*> GetSelectedDataObjects();

private:
    static void ApplySelectedFields(IActiveContext* context);
    static void WriteSelectedFieldValues();
    void SelectNextPlace(IActiveContext* context);
    static void ShowSelectionData(IActiveContext* context);
    static void ToggleSelectedFieldsIgnore();

    // Where the step-through stands: the field whose places it walks and the number of places
    // it selected so far (0: start with the first field that has a place).
    struct StepThrough {
        std::string mFieldPath;
        int32 mCounter = 0;
    };
    StepThrough mStepThrough;
};
