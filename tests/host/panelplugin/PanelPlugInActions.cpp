/*
 * Implements the panel menu's action component and its dynamic menu, both on the actions class.
 * The dynamic menu turns the open documents into actions numbered from
 * kPanelPlugInFirstDocumentAction and registers them with this same component. DoAction then maps
 * such an ID back to a document index. Each callback appends a note to gPanelPlugInLog for the
 * tests to read.
 */
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentList.h"
#include "host/ui/actions/ActionStateList.h"
#include "host/ui/actions/CActionComponent.h"
#include "host/ui/actions/IActionManager.h"
#include "host/ui/menus/IDynamicMenu.h"
#include "host/ui/menus/IMenuManager.h"
#include "tests/host/panelplugin/PanelPlugInFactoryList.h"
#include "tests/host/panelplugin/PanelPlugInIDs.h"

#include <string>

// Falls back to a null pointer when the session has no application, so callers test the result
// before use.
static InterfacePtr<IDocumentList> queryDocuments()
{
    InterfacePtr<IApplication> application(GetExecutionContextSession()->QueryApplication());
    return InterfacePtr<IDocumentList>(application ? application->QueryDocumentList() : nullptr);
}

template <class T>
static InterfacePtr<T> queryApplicationPart()
{
    // Asks the application object for T through T's default IID.
    InterfacePtr<IApplication> application(GetExecutionContextSession()->QueryApplication());
    return InterfacePtr<T>(application, UseDefaultIID());
}

namespace {

// The panel menu's actions: Mark (custom-enabled: disabled without a front document, checked
// while the mark is on; performing toggles it), Clear (turns the mark off) and the document
// items the dynamic menu adds (each brings its document to the front).
class PanelPlugInActions final : public CActionComponent {
public:
    explicit PanelPlugInActions(IPMUnknown* boss) : CActionComponent(boss) {}

    void UpdateActionStates(IActiveContext* context, ActionStateList* list, GSysPoint,
                            IPMUnknown*) override
    {
        // Only the Mark entry is answered. The null checks sit in the loop condition, so a missing
        // context or list simply ends the loop.
        for (int32 i = 0; context && list && i < list->Length(); ++i) {
            if (list->GetNthAction(i) != kPanelPlugInMarkAction) {
                continue;
            }
            gPanelPlugInLog += "state mark; ";
            int16 state = kDisabled_Unselected;
            if (context->GetContextDocument()) {
                // With a front document, Mark is enabled and is also selected, meaning checked,
                // while mMark is true.
                state = static_cast<int16>(kEnabledAction | (mMark ? kSelectedAction : 0));
            }
            list->SetNthActionState(i, state);
        }
    }

    void DoAction(IActiveContext*, ActionID action, GSysPoint, IPMUnknown*) override
    {
        if (action == kPanelPlugInMarkAction) {
            gPanelPlugInLog += "do mark; ";
            mMark = !mMark;
            return;
        }
        if (action == kPanelPlugInClearAction) {
            gPanelPlugInLog += "do clear; ";
            mMark = false;
            return;
        }
        // Any other ID is taken as a document item. For example, ID 0x740012 minus 0x740010 gives
        // index 2. The lower-bound check rejects IDs below the first document item, and the index
        // must be below the document count.
        const int32 index =
            static_cast<int32>(action.Get() - kPanelPlugInFirstDocumentAction.Get());
        InterfacePtr<IDocumentList> documents = queryDocuments();
        if (action.Get() >= kPanelPlugInFirstDocumentAction.Get() && documents &&
            index < documents->GetDocCount()) {
            gPanelPlugInLog += "do document " + std::to_string(index) + "; ";
            documents->SetFrontDoc(documents->GetNthDoc(index));
        }
    }

private:
    bool mMark = false;
};

// The dynamic part of the panel menu: one item per open document, named after it, at positions
// 100, 101, ...; the items and actions of the last build are removed first.
class PanelPlugInDynamicMenu final : public CPMUnknown<IDynamicMenu> {
public:
    explicit PanelPlugInDynamicMenu(IPMUnknown* boss) : CPMUnknown<IDynamicMenu>(boss) {}

    // Removes the previous build's items, using the count saved in mBuilt, then adds one item per
    // current document, so reopening the menu leaves no stale or duplicate IDs. A removal is
    // skipped when its action is no longer valid.
    void RebuildMenu(ActionID, IPMUnknown*) override
    {
        gPanelPlugInLog += "rebuild; ";
        InterfacePtr<IActionManager> actions = queryApplicationPart<IActionManager>();
        InterfacePtr<IMenuManager> menus = queryApplicationPart<IMenuManager>();
        InterfacePtr<IDocumentList> documents = queryDocuments();
        if (!actions || !menus || !documents) {
            return;
        }
        const PMString path(kPanelPlugInMenuPath);
        for (int32 i = 0; i < mBuilt; ++i) {
            const ActionID action{kPanelPlugInFirstDocumentAction.Get() + static_cast<uint32>(i)};
            if (actions->IsValidAction(action)) {
                menus->RemoveMenuItem(path, action);
                actions->RemoveAction(action);
            }
        }
        // The new actions are bound to this boss's action component, so their DoAction calls
        // arrive here.
        InterfacePtr<IActionComponent> component(this, UseDefaultIID());
        mBuilt = documents->GetDocCount();
        for (int32 i = 0; i < mBuilt; ++i) {
            const ActionID action{kPanelPlugInFirstDocumentAction.Get() + static_cast<uint32>(i)};
            PMString name;
            documents->GetNthDoc(i)->GetName(name);
            // Document names are shown as they are, not looked up as string-table keys.
            name.SetTranslatable(false);
            actions->AddAction(component, action, name, PMString("Panel Test"), kTrue);
            // Dynamic items start at position 100, after the three fixed items.
            menus->AddMenuItem(path, action, 100 + i);
        }
    }

private:
    int32 mBuilt = 0;
};

}  // namespace

VL_REGISTER_IMPLEMENTATION(gPanelPlugInFactoryList, PanelPlugInActions, kPanelPlugInActionsImpl);
VL_REGISTER_IMPLEMENTATION(gPanelPlugInFactoryList, PanelPlugInDynamicMenu,
                           kPanelPlugInDynamicMenuImpl);
