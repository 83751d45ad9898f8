#pragma once

#include "host/strings/PMString.h"

class IDFile;
class IDocument;
class IPMUnknown;

// Stateless helpers over the host's document model (the front document, its name and file).
// Each answers harmlessly when something is missing: nil, an empty string.

// The document of the session's active context, without a reference for the caller; nil when
// no document is in front (or no host runs).
IDocument* GetFrontDocument();

// The front document's name (the name of its file once saved, else "Untitled-1" and so on); an
// empty string without a front document.
PMString GetFrontDocumentName();

// The file of the database that holds the object; nil for an object outside any database and
// for a database without file (a document never saved). The database owns the result.
const IDFile* GetDocumentSysFile(const IPMUnknown* object);
