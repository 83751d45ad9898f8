#pragma once

#include "host/core/base/TypedID.h"

// IDs of the panel plug-in module: a palette ("Notes", with a status text, a check box that
// runs the host's view-flag action and a button with an observer of its own), a panel menu
// with a custom-enabled "Mark" action, an always-enabled "Clear" action and a dynamic part (one
// item per open document, bringing it to the front).
constexpr uint32 kPanelPlugInPrefix = 0x740000;

constexpr PluginID kPanelPlugInID{kPanelPlugInPrefix};

constexpr ClassID kPanelPlugInPanelBoss{kPanelPlugInPrefix + 0x01};
constexpr ClassID kPanelPlugInButtonBoss{kPanelPlugInPrefix + 0x02};
constexpr ClassID kPanelPlugInActionsBoss{kPanelPlugInPrefix + 0x03};

// A second observer on the panel boss, under an IID of its own.
constexpr PMIID IID_IPANELPLUGINSECONDOBSERVER{kPanelPlugInPrefix + 0x01};

constexpr ImplementationID kPanelPlugInViewImpl{kPanelPlugInPrefix + 0x01};
constexpr ImplementationID kPanelPlugInObserverImpl{kPanelPlugInPrefix + 0x02};
constexpr ImplementationID kPanelPlugInSecondObserverImpl{kPanelPlugInPrefix + 0x03};
constexpr ImplementationID kPanelPlugInButtonObserverImpl{kPanelPlugInPrefix + 0x04};
constexpr ImplementationID kPanelPlugInActionsImpl{kPanelPlugInPrefix + 0x05};
constexpr ImplementationID kPanelPlugInDynamicMenuImpl{kPanelPlugInPrefix + 0x06};

constexpr RsrcID kPanelPlugInNotesView{200};
constexpr WidgetID kPanelPlugInNotesPanelWidgetID{kPanelPlugInPrefix + 0x01};
constexpr WidgetID kPanelPlugInStatusWidgetID{kPanelPlugInPrefix + 0x02};
constexpr WidgetID kPanelPlugInFlagBoxWidgetID{kPanelPlugInPrefix + 0x03};
constexpr WidgetID kPanelPlugInRefreshWidgetID{kPanelPlugInPrefix + 0x04};

// Custom-enabled: disabled without a front document, else enabled, and checked while the mark
// is on; performing it toggles the mark.
constexpr ActionID kPanelPlugInMarkAction{kPanelPlugInPrefix + 0x01};
// Always enabled.
constexpr ActionID kPanelPlugInClearAction{kPanelPlugInPrefix + 0x02};
// The dynamic item: its component rebuilds the document items before the menu shows.
constexpr ActionID kPanelPlugInDocumentsAction{kPanelPlugInPrefix + 0x03};
// The first document item; document i is kPanelPlugInFirstDocumentAction + i.
constexpr ActionID kPanelPlugInFirstDocumentAction{kPanelPlugInPrefix + 0x10};

constexpr const char* kPanelPlugInMenuPath = "kPanelPlugInNotesMenu";
