/*
 * Builds a new document inside a given database and then lets every registered setup hook fill it.
 * Afterwards the database is marked clean, so what the hooks added counts as the document's
 * starting state rather than as edits.
 */
#include "host/document/NewDocumentObjects.h"

#include "host/core/database/IDataBase.h"
#include "host/core/ids/ServiceIDs.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/services/ServiceInterfaces.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentSetup.h"

namespace host {

InterfacePtr<IDocument> CreateDocumentObjects(IDataBase& db, const std::string& name)
{
    InterfacePtr<IDocument> document(CreateObject2<IDocument>(&db, kDocBoss));
    InterfacePtr<IWorkspace> workspace(CreateObject2<IWorkspace>(&db, kDocWorkspaceBoss));
    if (!document || !workspace) {
        return InterfacePtr<IDocument>();
    }
    const UID documentUID = ::GetUID(document.get());
    // Making the document the root and the owner lets the database's root object answer IDocument.
    db.SetRootUID(documentUID);
    db.SetOwnerUID(documentUID);
    document->SetDocWorkSpace(::GetUID(workspace.get()));
    document->SetName(PMString(name));
    // The hooks run only after the workspace and the name are set, so they can read both.
    for (const InterfacePtr<IDocumentSetup>& setup :
         QueryServiceInterfaces<IDocumentSetup>(kDocumentSetupService)) {
        setup->SetUpNewDocument(document.get());
    }
    // This runs after the hooks, so their direct changes leave no modified flag and no dirty
    // counts behind.
    db.SetModified(false);
    db.ResetDirtyCounts();
    return document;
}

}  // namespace host
