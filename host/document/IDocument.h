#pragma once

#include "host/core/database/UIDRef.h"
#include "host/core/files/IDFile.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class PMString;

// A document (on kDocBoss, the root object of the document's database; the boss also has the
// ISubject on which the document's changes and its commands are announced). Its name is the
// name of its file once it was saved or opened, else the name it was created with
// ("Untitled-1", ...). Its workspace (kDocWorkspaceBoss) lives in the same database and is
// kept in the document's file; name and file are not, they come from where the file is.
class IDocument : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOCUMENT;

    virtual void GetName(PMString& name) const = 0;
    // The document's workspace; UIDRef::gNull when the document has none.
    virtual UIDRef GetDocWorkSpace() const = 0;
    // The file the document was last opened from or saved to (also its database's file);
    // empty when never saved.
    virtual IDFile GetSysFile() const = 0;

    // Host only: the document list sets these when it creates, opens and saves documents.
    virtual void SetName(const PMString& name) = 0;
    virtual void SetSysFile(const IDFile& file) = 0;
    virtual void SetDocWorkSpace(UID workspace) = 0;
};
