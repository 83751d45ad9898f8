#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/geometry/PMPoint.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/actions/IActionManager.h"
#include "host/ui/widgets/IControlView.h"

#include <string>
#include <vector>

namespace host {

class TestHost;

// A menu item as the user sees it when the menu opens.
struct MenuItemState {
    ActionID mAction;
    // The action's name, translated.
    std::string mName;
    PMReal mPosition = 0.0;
    bool mEnabled = false;
    bool mChecked = false;
};

// The test face's user at palettes and menus: shows, hides and resizes panels through the
// application's panel manager, opens menus and panel menus and chooses their items through the
// menu manager. Each action is one call into the host. A panel that does not exist, a menu item
// the menu lacks and a choice the host refuses (a disabled item) are reported through the
// test host's failure sink.
class PaletteActions {
public:
    explicit PaletteActions(TestHost& host) : mHost(host) {}

    // Shows the panel (made when needed) and answers its root widget; null (reported) when no
    // panel has that widget ID.
    InterfacePtr<IControlView> ShowPanel(WidgetID panel);
    bool HidePanel(WidgetID panel);
    bool IsPanelShown(WidgetID panel) const;
    // The panel's root widget when it exists (shown or not), else null; nothing is reported.
    InterfacePtr<IControlView> QueryPanel(WidgetID panel) const;
    // Resizes an existing panel as the user drags its corner to `proposed` (width, height) and
    // answers the size the panel took; (0, 0) (reported) when the panel does not exist.
    PMPoint ResizePanel(WidgetID panel, const PMPoint& proposed);
    // The panel's widget tree as text (DumpWidgetTree); empty (reported) when it does not exist.
    std::string DumpPanel(WidgetID panel);

    // Opens the menu at `path` (dynamic items rebuild it first) and reads its items with their
    // states for the session's active context, in the order shown.
    std::vector<MenuItemState> ReadMenu(const std::string& path);
    // Chooses the action's item in the menu at `path` as the user does; anything but
    // kPerformed is reported.
    IActionManager::ChooseResult ChooseMenuItem(const std::string& path, ActionID action);

private:
    TestHost& mHost;
};

}  // namespace host
