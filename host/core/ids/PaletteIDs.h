#pragma once

#include "host/core/base/TypedID.h"

// IDs of palettes and menus: the panel manager, palette panel views and their saved states,
// the menu manager and dynamic menus, the active-selection observer's messages and the host's
// view-flag action. Numbers of the stand-in's own are 0x3D80 to 0x3D9F; the others are the
// host numbers the plug-in uses.

// The host's action that toggles a recorded view flag (a panel check box runs it).
constexpr ActionID kToggleViewFlagActionID{0x1D02E};

constexpr PMIID IID_IPANELMGR{0x3D80};
constexpr PMIID IID_IMENUMANAGER{0x3D81};
constexpr PMIID IID_IDYNAMICMENU{0x3D82};
constexpr PMIID IID_IPANELVIEWSTATES{0x3D83};

// The host's palette panel: a panel widget whose view is a PalettePanelView. A plug-in's panel
// class derives from it, gives its own view (derived from PalettePanelView) and adds its panel
// logic and observers; its view resource's root widget names that class.
constexpr ClassID kPalettePanelBoss{0x3D80};
// The action component of kToggleViewFlagActionID, with the flag it toggles.
constexpr ClassID kViewFlagActionComponentBoss{0x3D81};

constexpr ImplementationID kPanelMgrImpl{0x3D80};
constexpr ImplementationID kPalettePanelViewImpl{0x3D81};
constexpr ImplementationID kPanelViewStatesImpl{0x3D82};
constexpr ImplementationID kMenuManagerImpl{0x3D83};
constexpr ImplementationID kViewFlagActionComponentImpl{0x3D84};
