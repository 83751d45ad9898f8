#pragma once

#include "host/core/base/TypedID.h"

// IDs of documents and the document list. Numbers of the stand-in's own are 0x3F60 to 0x3F7F.

constexpr PMIID IID_IDOCUMENT{0xE02};
constexpr PMIID IID_IDOCUMENTLIST{0x3F60};

// A document: the root object of its database, owner of the database's command broadcasts.
constexpr ClassID kDocBoss{0x3F60};
// A document's workspace (the plug-in adds its document-wide data here).
constexpr ClassID kDocWorkspaceBoss{0x3F61};

constexpr ImplementationID kDocumentImpl{0x3F60};
constexpr ImplementationID kDocumentListImpl{0x3F61};

// The hook through which areas set up every new document before it is announced
// (IDocumentSetup, served under kDocumentSetupService).
constexpr PMIID IID_IDOCUMENTSETUP{0x3F62};
constexpr ServiceID kDocumentSetupService{0x3F60};
