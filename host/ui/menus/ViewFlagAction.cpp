#include "host/core/ids/PaletteIDs.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/ui/actions/ActionStateList.h"
#include "host/ui/actions/CActionComponent.h"

namespace host {

// The host's action kToggleViewFlagActionID (a panel's check box runs it through DoAction): it
// toggles a view flag the host keeps for the session, off at start. Its state is enabled, and
// checked while the flag is on, so the flag reads back through the action's state.
class ViewFlagActionComponent final : public CActionComponent {
public:
    explicit ViewFlagActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}

    void UpdateActionStates(IActiveContext*, ActionStateList* list, GSysPoint, IPMUnknown*) override
    {
        for (int32 index = 0; list && index < list->Length(); ++index) {
            if (list->GetNthAction(index) == kToggleViewFlagActionID) {
                list->SetNthActionState(
                    index, static_cast<int16>(kEnabledAction | (mFlag ? kSelectedAction : 0)));
            }
        }
    }

    void DoAction(IActiveContext*, ActionID action, GSysPoint, IPMUnknown*) override
    {
        if (action == kToggleViewFlagActionID) {
            mFlag = !mFlag;
        }
    }

private:
    bool mFlag = false;
};

HOST_REGISTER_IMPLEMENTATION(ViewFlagActionComponent, kViewFlagActionComponentImpl);

}  // namespace host
