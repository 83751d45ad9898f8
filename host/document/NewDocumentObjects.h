#pragma once

#include "host/core/objectmodel/InterfacePtr.h"

#include <string>

class IDataBase;
class IDocument;

namespace host {

// Fills an empty database with a new document named `name`: the document boss (the root and
// owner of the database), its workspace, and what the areas' IDocumentSetup hooks make (one
// spread with one page, the layers, the root element, ...); the database is then clean (not
// modified, dirty counts 0). The document list makes its new documents with it; the clipboard
// makes its scrap documents, which are in no list, with it. Null when the classes are missing.
InterfacePtr<IDocument> CreateDocumentObjects(IDataBase& db, const std::string& name);

}  // namespace host
