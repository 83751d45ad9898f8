/*
 * Drives panels and menus as a user would, each action wrapped in one TestHost::Call. Every method
 * reaches its manager through queryApplicationPart, going from the session to the application to
 * the wanted interface, and treats any missing link as absence. Actions report refusals through
 * TestHost::Fail and answer a neutral value. IsPanelShown and QueryPanel stay silent, so a test
 * can probe without failing.
 */
#include "host/testkit/PaletteActions.h"

#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/strings/PMString.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/WidgetState.h"
#include "host/ui/actions/ActionStateList.h"
#include "host/ui/menus/IMenuManager.h"
#include "host/ui/palettes/IPanelMgr.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include <sstream>

namespace host {

template <class T>
static InterfacePtr<T> queryApplicationPart(const TestHost& host)
{
    // A null session, application or interface at any step answers a null pointer instead of
    // stopping.
    ISession* session = host.GetSession();
    InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
    return InterfacePtr<T>(application, UseDefaultIID());
}

static std::string describe(WidgetID panel)
{
    std::ostringstream text;
    // Forms the tail of every panel failure message, as in "cannot show the panel: no panel <id>".
    text << "no panel " << panel;
    return text.str();
}

InterfacePtr<IControlView> PaletteActions::ShowPanel(WidgetID panel)
{
    InterfacePtr<IPanelMgr> panels = queryApplicationPart<IPanelMgr>(mHost);
    // A missing panel manager and an answer other than kSuccess are reported alike; on success the
    // root widget is read afresh through QueryPanel.
    if (!panels || mHost.Call([&] { return panels->ShowPanelByWidgetID(panel); }) != kSuccess) {
        mHost.Fail("cannot show the panel: " + describe(panel));
        return InterfacePtr<IControlView>();
    }
    return QueryPanel(panel);
}

bool PaletteActions::HidePanel(WidgetID panel)
{
    InterfacePtr<IPanelMgr> panels = queryApplicationPart<IPanelMgr>(mHost);
    if (!panels || mHost.Call([&] { return panels->HidePanelByWidgetID(panel); }) != kSuccess) {
        mHost.Fail("cannot hide the panel: " + describe(panel));
        return false;
    }
    return true;
}

bool PaletteActions::IsPanelShown(WidgetID panel) const
{
    InterfacePtr<IPanelMgr> panels = queryApplicationPart<IPanelMgr>(mHost);
    return panels && panels->IsPanelShown(panel);
}

InterfacePtr<IControlView> PaletteActions::QueryPanel(WidgetID panel) const
{
    InterfacePtr<IPanelMgr> panels = queryApplicationPart<IPanelMgr>(mHost);
    return InterfacePtr<IControlView>(panels ? panels->QueryPanel(panel) : nullptr);
}

PMPoint PaletteActions::ResizePanel(WidgetID panel, const PMPoint& proposed)
{
    InterfacePtr<IPanelMgr> panels = queryApplicationPart<IPanelMgr>(mHost);
    // The panel's existence is checked first, so ResizePanel is only asked of a widget ID that has
    // a panel; otherwise the answer is (0, 0).
    if (!panels || !QueryPanel(panel)) {
        mHost.Fail("cannot resize the panel: " + describe(panel));
        return PMPoint(0, 0);
    }
    return mHost.Call([&] { return panels->ResizePanel(panel, proposed); });
}

std::string PaletteActions::DumpPanel(WidgetID panel)
{
    InterfacePtr<IControlView> root = QueryPanel(panel);
    if (!root) {
        mHost.Fail("cannot print the panel: " + describe(panel));
        return std::string();
    }
    return DumpWidgetTree(root);
}

std::vector<MenuItemState> PaletteActions::ReadMenu(const std::string& path)
{
    InterfacePtr<IMenuManager> menus = queryApplicationPart<IMenuManager>(mHost);
    InterfacePtr<IActionManager> actions = queryApplicationPart<IActionManager>(mHost);
    std::vector<MenuItemState> states;
    // When either manager is missing, the menu reads as empty and, unlike the other actions here,
    // nothing is reported.
    if (!menus || !actions) {
        return states;
    }
    IActiveContext* context = mHost.GetSession()->GetActiveContext();
    mHost.Call([&] {
        // PrepareMenu runs before the items are listed so that dynamic items are rebuilt. Each
        // item's enabled and checked flags are then taken from the bits of its action's state,
        // updated for the active context.
        menus->PrepareMenu(PMString(path));
        for (const IMenuManager::Item& item : menus->GetMenuItems(PMString(path))) {
            const int16 state = actions->UpdateActionState(context, item.mAction);
            MenuItemState shown;
            shown.mAction = item.mAction;
            shown.mName =
                actions->GetActionName(item.mAction).GetTranslatedString().GetUTF8String();
            shown.mPosition = item.mPosition;
            shown.mEnabled = (state & kEnabledAction) != 0;
            shown.mChecked = (state & kSelectedAction) != 0;
            states.push_back(shown);
        }
    });
    return states;
}

IActionManager::ChooseResult PaletteActions::ChooseMenuItem(const std::string& path,
                                                            ActionID action)
{
    InterfacePtr<IMenuManager> menus = queryApplicationPart<IMenuManager>(mHost);
    if (!menus) {
        mHost.Fail("the host has no menu manager");
        return IActionManager::ChooseResult::kUnknownAction;
    }
    IActiveContext* context = mHost.GetSession()->GetActiveContext();
    const IActionManager::ChooseResult result =
        mHost.Call([&] { return menus->ChooseMenuItem(context, PMString(path), action); });
    std::ostringstream problem;
    switch (result) {
    // Only kPerformed returns without a report; the other two results each build their own message
    // before Fail.
    case IActionManager::ChooseResult::kPerformed:
        return result;
    case IActionManager::ChooseResult::kDisabled:
        problem << "the menu item " << action << " of \"" << path
                << "\" is disabled: the choice was refused";
        break;
    case IActionManager::ChooseResult::kUnknownAction:
        problem << "the menu \"" << path << "\" has no item " << action;
        break;
    }
    mHost.Fail(problem.str());
    return result;
}

}  // namespace host
