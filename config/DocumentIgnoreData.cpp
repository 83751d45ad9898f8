/*
 * Finds a document's ignore-status object by going from the document to its workspace and querying
 * that workspace for the interface.
 */
#include "config/DocumentIgnoreData.h"

#include "host/core/session/IWorkspace.h"
#include "host/document/IDocument.h"

InterfacePtr<IVLIgnoreData> QueryDocumentIgnoreData(const IDocument* document)
{
    if (document == nullptr) {
        return InterfacePtr<IVLIgnoreData>();
    }
    InterfacePtr<IWorkspace> workspace(document->GetDocWorkSpace(), UseDefaultIID());
    return InterfacePtr<IVLIgnoreData>(workspace, UseDefaultIID());
}
