#pragma once

#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/strings/PMString.h"

class IActiveContext;
class IDFile;
class IDocument;
class IPMUnknown;

// Stateless helpers over the host's document model (the front document, its name and file) and
// the session. Each answers harmlessly when something is missing: nil, an empty string.

// The workspace of the session of the execution context, where session-wide data hangs; nil
// when no session runs. The one way the plug-in queries it.
InterfacePtr<IWorkspace> QuerySessionWorkspace();

// The document of the session's active context, without a reference for the caller; nil when
// no document is in front (or no host runs).
IDocument* GetFrontDocument();

// The active context of the session running now; null when no session runs.
IActiveContext* GetSessionActiveContext();

// The UIDRef of the front document (its boss in its database); UIDRef::gNull without one.
UIDRef GetFrontDocumentRef();

// Whether a document is in front.
bool16 HasFrontDocument();

// The front document's name (the name of its file once saved, else "Untitled-1" and so on); an
// empty string without a front document.
PMString GetFrontDocumentName();

// The file of the database that holds the object; nil for an object outside any database and
// for a database without file (a document never saved). The database owns the result.
const IDFile* GetDocumentSysFile(const IPMUnknown* object);
