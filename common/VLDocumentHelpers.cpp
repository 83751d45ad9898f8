/*
 * Walks from the execution context's session to its workspace, active context and front document.
 * At the first missing link each helper answers null, UIDRef::gNull or an empty name, so callers
 * need no checks of their own.
 */
#include "common/VLDocumentHelpers.h"

#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDRef.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/document/IDocument.h"

InterfacePtr<IWorkspace> QuerySessionWorkspace()
{
    const ISession* session = GetExecutionContextSession();
    // Wrapped at once, so the queried workspace is released together with the returned pointer.
    return InterfacePtr<IWorkspace>(session != nullptr ? session->QueryWorkspace() : nullptr);
}

IActiveContext* GetSessionActiveContext()
{
    const ISession* session = GetExecutionContextSession();
    return session != nullptr ? session->GetActiveContext() : nullptr;
}

IDocument* GetFrontDocument()
{
    const IActiveContext* context = GetSessionActiveContext();
    return context != nullptr ? context->GetContextDocument() : nullptr;
}

UIDRef GetFrontDocumentRef()
{
    // The front-document helpers all go through GetFrontDocument, so they agree on which document
    // is in front.
    const IDocument* document = GetFrontDocument();
    return document != nullptr ? ::GetUIDRef(document) : UIDRef::gNull;
}

bool16 HasFrontDocument()
{
    return GetFrontDocument() != nullptr ? kTrue : kFalse;
}

PMString GetFrontDocumentName()
{
    PMString name;
    if (const IDocument* document = GetFrontDocument()) {
        document->GetName(name);
    }
    return name;
}

const IDFile* GetDocumentSysFile(const IPMUnknown* object)
{
    // A null object stops here, before GetDataBase is asked.
    const IDataBase* db = object != nullptr ? GetDataBase(object) : nullptr;
    return db != nullptr ? db->GetSysFile() : nullptr;
}
