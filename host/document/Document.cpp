#include "host/document/IDocument.h"

#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/streams/IPMStream.h"
#include "host/core/strings/PMString.h"

namespace host {

// The host's IDocument (kDocumentImpl). Persistent: the document's file keeps its workspace's
// UID, which the workspace needs to be found again after opening. The document's file is its
// database's (IDataBase::GetSysFile), so whoever holds any object of the document finds it.
class Document final : public CPMUnknown<IDocument> {
public:
    explicit Document(IPMUnknown* boss) : CPMUnknown<IDocument>(boss) {}

    void GetName(PMString& name) const override { name = mName; }
    UIDRef GetDocWorkSpace() const override
    {
        return mWorkspace.IsValid() ? UIDRef(::GetDataBase(this), mWorkspace) : UIDRef::gNull;
    }
    IDFile GetSysFile() const override
    {
        const IDataBase* db = ::GetDataBase(this);
        const IDFile* file = db ? db->GetSysFile() : nullptr;
        return file ? *file : IDFile();
    }

    void SetName(const PMString& name) override
    {
        mName = name;
        // A document's name is its own text, never a key to translate.
        mName.SetTranslatable(false);
    }
    void SetSysFile(const IDFile& file) override
    {
        if (IDataBase* db = ::GetDataBase(this)) {
            db->SetSysFile(file);
        }
    }
    void SetDocWorkSpace(UID workspace) override { mWorkspace = workspace; }

    void ReadWrite(IPMStream& stream, ImplementationID) { stream.XferID(mWorkspace); }

private:
    PMString mName;
    UID mWorkspace;
};

HOST_REGISTER_PERSISTENT_IMPLEMENTATION(Document, kDocumentImpl);

}  // namespace host
