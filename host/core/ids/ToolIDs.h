#pragma once

#include "host/core/base/TypedID.h"

// IDs of tools, trackers and the layout view's tool support (host/ui/tools): the tool registry,
// cursors, the layout control data, the layout utilities and the set-spread command. Numbers of
// the stand-in's own are 0x3DA0 to 0x3DBF; the others are the host numbers the plug-in uses.

// The layout control data of a layout view (and of a tracker boss, for its tracked view).
constexpr PMIID IID_ILAYOUTCONTROLDATA{0x1D00C};
// Utilities on the utils boss: the spread under a pasteboard point; global and pasteboard
// coordinates of a layout view.
constexpr PMIID IID_ILAYOUTUTILS{0x2C3B};
constexpr PMIID IID_ILAYOUTUIUTILS{0x1D03E};
// The data of the set-spread command: a document and a layout control data.
constexpr PMIID IID_ILAYOUTCMDDATA{0x1005};
// Makes the spread of its item list the current spread of a layout view.
constexpr ClassID kSetSpreadCmdBoss{0x50B};

constexpr PMIID IID_ITOOL{0x3DA0};
constexpr PMIID IID_ITRACKER{0x3DA1};
constexpr PMIID IID_ICURSORPROVIDER{0x3DA2};
constexpr PMIID IID_ITOOLREGISTRY{0x3DA3};
constexpr PMIID IID_ICURSORMGR{0x3DA4};

// The parent of tool bosses: the host's cursor provider. A tool boss adds its ITool, the
// service provider kToolServiceProviderImpl (so the tool registry finds it; the parent has none,
// so that it is no tool itself) and may replace the cursor provider.
constexpr ClassID kToolBoss{0x3DA0};
// The parent of tracker bosses of layout views: layout control data that answer for the
// tracked view. A tracker boss adds its ITracker.
constexpr ClassID kLayoutTrackerBoss{0x3DA1};

// The service whose providers are the session's tools.
constexpr ServiceID kToolService{0x3DA0};

constexpr ImplementationID kToolServiceProviderImpl{0x3DA0};
constexpr ImplementationID kToolCursorProviderImpl{0x3DA1};
constexpr ImplementationID kToolRegistryImpl{0x3DA2};
constexpr ImplementationID kCursorMgrImpl{0x3DA3};
constexpr ImplementationID kLayoutControlDataImpl{0x3DA4};
constexpr ImplementationID kTrackerLayoutControlDataImpl{0x3DA5};
constexpr ImplementationID kLayoutUtilsImpl{0x3DA6};
constexpr ImplementationID kLayoutUIUtilsImpl{0x3DA7};
constexpr ImplementationID kSetSpreadCmdImpl{0x3DA8};
constexpr ImplementationID kLayoutCmdDataImpl{0x3DA9};
constexpr ImplementationID kLayoutViewEventHandlerImpl{0x3DAA};
