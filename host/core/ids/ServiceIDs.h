#pragma once

#include "host/core/TypedID.h"

// IDs of services, responders and document signals. Numbers of the stand-in's own are 0x3F80
// to 0x3F9F.

// Document signals: one of the first two when a document arrives (new or opened), the third
// before a document closes.
constexpr ServiceID kNewDocSignalResponderService{0xE0C};
constexpr ServiceID kOpenDocSignalResponderService{0xE0E};
constexpr ServiceID kBeforeCloseDocSignalResponderService{0xE19};

// The document signal data on a signal manager: the UIDRef of the signalled document.
constexpr PMIID IID_IDOCUMENTSIGNALDATA{0xE1E};
constexpr PMIID IID_IK2SERVICEPROVIDER{0x3F80};
constexpr PMIID IID_IRESPONDER{0x3F81};
constexpr PMIID IID_ISIGNALMGR{0x3F82};

// The signal manager handed to responders while a document signal is raised.
constexpr ClassID kDocumentSignalMgrBoss{0x3F80};

constexpr ImplementationID kSignalMgrImpl{0x3F80};
constexpr ImplementationID kDocumentSignalDataImpl{0x3F81};
