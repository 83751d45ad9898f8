#pragma once

#include "host/core/database/UIDList.h"
#include "host/ui/actions/CActionComponent.h"

#include <vector>

namespace VL {
class DataFieldElement;
}

// The record list panel's action component: every command of the panel's menu and of its
// buttons. It keeps nothing between calls; everything comes from the session data, the front
// document and the record list panel. Its state operation enables by three tests (a front
// document, formats in the data, selected records); performing never looks at the states, so a
// panel button runs its action even while the menu shows it disabled.
class VLDtRcLstPnlActionComponent : public CActionComponent {
public:
    explicit VLDtRcLstPnlActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}

    void UpdateActionStates(IActiveContext* context, ActionStateList* list, GSysPoint mousePoint,
                            IPMUnknown* widget) override;
    void DoAction(IActiveContext* context, ActionID action, GSysPoint mousePoint,
                  IPMUnknown* widget) override;

    static bool HasSelectedRecords();
    // The distinct page items of the elements, in element order; the first element's item
    // gives the list its database.
    static UIDList CollectItemUIDs(const std::vector<VL::DataFieldElement>& elements);
    // Binds the selected records to the layout selection: one record directly; several in a
    // grid of pasted copies, into the layout frames through their templates, or all at once,
    // as the offset options dialog asks (panels/placing).
    void PlaceRecords(IActiveContext* context);

private:
    static void ChooseDataFile();
    static void ChooseDataFolder();
    static void RunDifferenceCheck();
    static void OpenDialog(RsrcID view, bool waitForIt);
    static void SelectLinkedItems(IActiveContext* context);
    static void SelectRecordsOfSelection(IActiveContext* context);
    static void ToggleRecordIgnore();
};
