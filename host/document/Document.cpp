#include "host/document/IDocument.h"

#include "host/core/CPMUnknown.h"
#include "host/core/HostFactoryList.h"
#include "host/core/IPMStream.h"
#include "host/strings/PMString.h"

namespace host {

// The host's IDocument (kDocumentImpl). Persistent: the document's file keeps its workspace's
// UID, which the workspace needs to be found again after opening.
class Document final : public CPMUnknown<IDocument> {
public:
    explicit Document(IPMUnknown* boss) : CPMUnknown<IDocument>(boss) {}

    void GetName(PMString& name) const override { name = mName; }
    UIDRef GetDocWorkSpace() const override
    {
        return mWorkspace.IsValid() ? UIDRef(::GetDataBase(this), mWorkspace) : UIDRef::gNull;
    }
    IDFile GetSysFile() const override { return mFile; }

    void SetName(const PMString& name) override
    {
        mName = name;
        // A document's name is its own text, never a key to translate.
        mName.SetTranslatable(false);
    }
    void SetSysFile(const IDFile& file) override { mFile = file; }
    void SetDocWorkSpace(UID workspace) override { mWorkspace = workspace; }

    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        stream.XferID(mWorkspace);
    }

private:
    PMString mName;
    IDFile mFile;
    UID mWorkspace;
};

HOST_REGISTER_PERSISTENT_IMPLEMENTATION(Document, kDocumentImpl);

} // namespace host
