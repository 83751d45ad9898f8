#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/selection/IClipboardController.h"
#include "host/selection/IScrapSuite.h"
#include "host/selection/ISelectionManager.h"
#include "host/ui/actions/ActionStateList.h"
#include "host/ui/actions/CActionComponent.h"
#include "host/ui/widgets/IControlView.h"

namespace host {

// The host's paste actions: 271 pastes the session's clipboard into the context's front
// document and 273 pastes it in place (the same place here: the stand-in has no view centre to
// paste into). Both are enabled while the clipboard holds items and a document is in front; what
// they paste becomes that document's selection.
class PasteActionComponent final : public CActionComponent {
public:
    explicit PasteActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}

    void UpdateActionStates(IActiveContext* context, ActionStateList* list, GSysPoint,
                            IPMUnknown*) override
    {
        if (!list) {
            return;
        }
        const int16 state = CanPaste(context) ? kEnabledAction : kDisabled_Unselected;
        for (int32 index = 0; index < list->Length(); ++index) {
            const ActionID action = list->GetNthAction(index);
            if (action == kPasteActionID || action == kPasteInPlaceActionID) {
                list->SetNthActionState(index, state);
            }
        }
    }

    void DoAction(IActiveContext* context, ActionID action, GSysPoint, IPMUnknown*) override
    {
        if ((action != kPasteActionID && action != kPasteInPlaceActionID) || !CanPaste(context)) {
            return;
        }
        // A refused paste changes nothing; an action has no caller to answer.
        (void)QueryScrap(context)->Paste(QueryClipboard(), context->GetContextView(),
                                         action == kPasteInPlaceActionID ? kTrue : kFalse);
    }

private:
    static InterfacePtr<IScrapSuite> QueryScrap(IActiveContext* context)
    {
        return InterfacePtr<IScrapSuite>(context ? context->GetContextSelection() : nullptr,
                                         UseDefaultIID());
    }

    static InterfacePtr<IClipboardController> QueryClipboard()
    {
        return InterfacePtr<IClipboardController>(GetExecutionContextSession(), UseDefaultIID());
    }

    static bool CanPaste(IActiveContext* context)
    {
        InterfacePtr<IScrapSuite> scrap(QueryScrap(context));
        InterfacePtr<IClipboardController> clipboard(QueryClipboard());
        return scrap && context->GetContextDocument() && scrap->CanPaste(clipboard);
    }
};

HOST_REGISTER_IMPLEMENTATION(PasteActionComponent, kPasteActionComponentImpl);

}  // namespace host
