#pragma once

#include "config/IVLIgnoreData.h"
#include "host/core/objectmodel/InterfacePtr.h"

class IDocument;

// The ignore-status text of a document: IVLIgnoreData of the workspace the document names
// (IDocument::GetDocWorkSpace). The set-ignore command and the document-side status loader reach
// it only through here, so both use the same object. Null for a null document, a document
// without workspace or a workspace without the interface.
InterfacePtr<IVLIgnoreData> QueryDocumentIgnoreData(const IDocument* document);
