#pragma once

#include "host/core/base/TypedID.h"

// IDs of the selection and the clipboard (host/selection): the selection manager (the abstract
// selection boss), the concrete selection bosses, the suites, the layout views, the selection
// utilities and the scrap. Numbers of the stand-in's own are 0x3C80 to 0x3CBF in every ID
// space; no number that the plug-in uses lies in that block.

// Interfaces the plug-in names by number.
constexpr PMIID IID_ISCRAPSUITE{0x116};
constexpr PMIID IID_ILAYOUTTARGET{0x17F};
constexpr PMIID IID_ILAYOUTSELECTIONSUITE{0x180};
constexpr PMIID IID_ISELECTIONMANAGER{0x182};
constexpr PMIID IID_ISELECTIONTESTUTILS{0x19B};
constexpr PMIID IID_ISENDTOBACKSUITE{0x19C};
constexpr PMIID IID_IINTEGRATORTARGET{0x19E};
constexpr PMIID IID_ITEXTTARGET{0x27E};
constexpr PMIID IID_ICLIPBOARDCONTROLLER{0x7514};
constexpr PMIID IID_ISELECTIONUTILS{0x16103};
// The suite whose test says whether text can be selected, and the object (a layout view)
// tested against it (see ISelectionTestUtils).
constexpr PMIID IID_ITEXTEDITSUITE{0x1D010};
constexpr PMIID IID_ILAYOUTVIEW{0x1D303};
constexpr PMIID IID_IACTIVESPREADSUITE{0x1D055};
constexpr PMIID IID_ITEXTSELECTIONSUITE{0x1D30F};

// Interfaces of the stand-in's own.
constexpr PMIID IID_ILAYOUTVIEWLIST{0x3C80};
constexpr PMIID IID_IINTEGRATORTARGETSCRIPT{0x3C81};
constexpr PMIID IID_IPASTECMDDATA{0x3C82};

// Classes of the stand-in's own. The plug-in adds its abstract suites to the abstract
// selection boss and its concrete suites to the three concrete ones.
constexpr ClassID kAbstractSelectionBoss{0x3C80};
constexpr ClassID kLayoutSelectionBoss{0x3C81};
constexpr ClassID kTextSelectionBoss{0x3C82};
constexpr ClassID kDefaultsSelectionBoss{0x3C83};
constexpr ClassID kLayoutViewBoss{0x3C84};
constexpr ClassID kPasteCmdBoss{0x3C85};
constexpr ClassID kSendToBackCmdBoss{0x3C86};
// Keeps selections in step with deleted page items (a service of kPageItemHookService).
constexpr ClassID kSelectionPageItemHookBoss{0x3C87};
// The action component of the host's paste actions (kPasteActionID, kPasteInPlaceActionID).
constexpr ClassID kPasteActionComponentBoss{0x3C88};

// Message of the selection manager's subject (protocol IID_ISELECTIONMANAGER) when the
// selection changed.
constexpr ClassID kSelectionChangedMessage{0x3C80};

// Implementations.
constexpr ImplementationID kSelectionManagerImpl{0x3C80};
constexpr ImplementationID kIntegratorTargetImpl{0x3C81};
constexpr ImplementationID kLayoutSelectionSuiteImpl{0x3C82};
constexpr ImplementationID kTextSelectionSuiteImpl{0x3C83};
constexpr ImplementationID kSendToBackSuiteImpl{0x3C84};
constexpr ImplementationID kActiveSpreadSuiteImpl{0x3C85};
constexpr ImplementationID kScrapSuiteImpl{0x3C86};
constexpr ImplementationID kTextEditSuiteImpl{0x3C87};
constexpr ImplementationID kLayoutTargetImpl{0x3C88};
constexpr ImplementationID kTextTargetImpl{0x3C89};
constexpr ImplementationID kLayoutViewImpl{0x3C8A};
constexpr ImplementationID kLayoutViewListImpl{0x3C8B};
constexpr ImplementationID kClipboardControllerImpl{0x3C8C};
constexpr ImplementationID kSelectionUtilsImpl{0x3C8D};
constexpr ImplementationID kSelectionTestUtilsImpl{0x3C8E};
constexpr ImplementationID kPasteCmdImpl{0x3C8F};
constexpr ImplementationID kPasteCmdDataImpl{0x3C90};
constexpr ImplementationID kSendToBackCmdImpl{0x3C91};
constexpr ImplementationID kSelectionPageItemHookImpl{0x3C92};
constexpr ImplementationID kSelectionPageItemHookProviderImpl{0x3C93};
constexpr ImplementationID kIntegratorTargetScriptImpl{0x3C94};
constexpr ImplementationID kLayoutViewObserverImpl{0x3C95};
constexpr ImplementationID kPasteActionComponentImpl{0x3C96};
