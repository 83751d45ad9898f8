#pragma once

#include "host/core/base/Types.h"
#include "host/core/geometry/PMPoint.h"
#include "host/core/ids/PaletteIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IControlView;

// The application's panel manager (on the application boss): the palette panels of the
// resources (PanelRegistry), each found by its panel widget ID (the root widget of its view).
//
// A panel is made from its view resource when it is first shown or asked for (the view's Init,
// so a plug-in view's SetupPanel, runs then), hidden, and listed in the session's panel list, so
// the panel utilities (0x682) find it from then on. Showing it shows its view and then attaches
// every observer of the panel boss and of the widgets in it (IObserver::AutoAttach: each
// interface of those bosses that is an observer, the panel boss first, then its widgets in
// pre-order; a tree view attaches the observers of its rows itself, so the walk does not go
// below a tree view); hiding detaches them (AutoDetach) in the reverse order and hides the view.
// Showing a shown panel or hiding a hidden one does nothing.
//
// A resize goes through the view's ConstrainDimensions: its answer is the new size.
//
// View states: when the host stops, each panel's view writes its state (PalettePanelView:
// frame and shown flag) into the session workspace (IPanelViewStates, kept in
// "workspace.dat"); then the shown panels are hidden and every panel goes. When the host starts,
// each panel with a saved state is made and its view reads the state back (a plug-in view
// prepares its widgets there, after the read); a panel read as shown is shown again.
class IPanelMgr : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPANELMGR;

    // Makes the panel when needed and shows it; kFailure when no panel has that widget ID (or
    // its view cannot be made). `toFront` is accepted for the caller's sake: there is no
    // window order.
    [[nodiscard]] virtual ErrorCode ShowPanelByWidgetID(WidgetID panel, bool16 toFront = kTrue) = 0;
    // Hides a shown panel; kFailure when no panel of that widget ID exists.
    [[nodiscard]] virtual ErrorCode HidePanelByWidgetID(WidgetID panel) = 0;
    virtual bool16 IsPanelShown(WidgetID panel) const = 0;

    // The panel's root widget, made (not shown) when it does not exist yet, with a reference for
    // the caller; null when no panel has that widget ID.
    virtual IControlView* QueryOrMakePanel(WidgetID panel) = 0;
    // The panel's root widget when it exists, with a reference for the caller, else null.
    virtual IControlView* QueryPanel(WidgetID panel) const = 0;

    // Resizes an existing panel to what its view's ConstrainDimensions answers for `proposed`
    // (width, height), keeping its top-left corner, and answers the new size; (0, 0) when the
    // panel does not exist.
    virtual PMPoint ResizePanel(WidgetID panel, const PMPoint& proposed) = 0;

    // Host only: at start, the panels with saved states come back; at stop, the states are
    // saved and every panel goes.
    virtual void RestorePanels() = 0;
    virtual void SaveAndCloseAll() = 0;
};
