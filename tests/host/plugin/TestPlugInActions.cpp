/*
 * Implements the test plug-in's action component. The host calls UpdateActionStates to set the
 * enabled state of each action in a list, and DoAction to perform a chosen action. Only the
 * farewell action's state is changed: it is enabled when the context has a document. Each action
 * shows an information alert built from a string key.
 */
#include "host/core/session/IActiveContext.h"
#include "host/core/strings/PMString.h"
#include "host/ui/CAlert.h"
#include "host/ui/actions/ActionStateList.h"
#include "host/ui/actions/CActionComponent.h"
#include "tests/host/plugin/TestPlugInFactoryList.h"
#include "tests/host/plugin/TestPlugInIDs.h"

// The test plug-in's actions: greeting shows "Hello"; farewell, enabled only while the context
// has a document, shows "Goodbye".
class TestPlugInActions final : public CActionComponent {
public:
    explicit TestPlugInActions(IPMUnknown* boss) : CActionComponent(boss) {}

    void UpdateActionStates(IActiveContext* context, ActionStateList* list, GSysPoint,
                            IPMUnknown*) override
    {
        // A null context counts as having no document, so farewell is disabled rather than the
        // null pointer being read.
        const bool haveDocument = context && context->GetContextDocument();
        for (int32 i = 0; i < list->Length(); ++i) {
            // Every other action in the list, greeting included, keeps whatever state the list
            // already holds.
            if (list->GetNthAction(i) == kTestPlugInFarewellAction) {
                list->SetNthActionState(i, haveDocument ? int16{kEnabledAction}
                                                        : int16{kDisabled_Unselected});
            }
        }
    }

    void DoAction(IActiveContext*, ActionID action, GSysPoint, IPMUnknown*) override
    {
        // An action ID that matches neither branch does nothing.
        if (action == kTestPlugInGreetAction) {
            CAlert::InformationAlert(PMString("kTestPlugInGreetingKey"));
        } else if (action == kTestPlugInFarewellAction) {
            CAlert::InformationAlert(PMString("kTestPlugInFarewellKey"));
        }
    }
};

// Adds this component to gTestPlugInFactoryList under kTestPlugInActionsImpl.
VL_REGISTER_IMPLEMENTATION(gTestPlugInFactoryList, TestPlugInActions, kTestPlugInActionsImpl);
