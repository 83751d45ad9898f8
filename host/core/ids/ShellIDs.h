#pragma once

#include "host/core/base/TypedID.h"

// IDs of the shell services of the user interface: actions and action components, the dialog
// manager, panel look-up and the tracker registry. Numbers of the stand-in's own are 0x3DC0 to
// 0x3DDF; the others are the host numbers the plug-in uses.

// Host actions: paste and paste in place (from the clipboard, pasted items selected).
constexpr ActionID kPasteActionID{271};
constexpr ActionID kPasteInPlaceActionID{273};

// The dialog manager on the application boss.
constexpr PMIID IID_IDIALOGMGR{0x11C};
// Utility on the utils boss: panel look-up by widget ID.
constexpr PMIID IID_IPANELUTILS{0x682};
// The class of trackers that tools install (tool boss -> tracker boss pairs).
constexpr ClassID kToolTrackerClass{0x1D003};

constexpr PMIID IID_IACTIONCOMPONENT{0x3DC0};
constexpr PMIID IID_IACTIONMANAGER{0x3DC1};
constexpr PMIID IID_IPANELLIST{0x3DC2};
constexpr PMIID IID_ITRACKERREGISTER{0x3DC3};
constexpr PMIID IID_ITRACKERFACTORY{0x3DC4};

constexpr ImplementationID kActionManagerImpl{0x3DC0};
constexpr ImplementationID kDialogMgrImpl{0x3DC1};
constexpr ImplementationID kPanelListImpl{0x3DC2};
constexpr ImplementationID kPanelUtilsImpl{0x3DC3};
constexpr ImplementationID kTrackerFactoryImpl{0x3DC4};

// Service of the providers whose boss has ITrackerRegister: the tracker factory asks each of
// them once to install its trackers.
constexpr ServiceID kTrackerRegisterService{0x3DC0};
// The host's service provider of kTrackerRegisterService, for a plug-in's registration boss.
constexpr ImplementationID kTrackerRegisterProviderImpl{0x3DC5};
