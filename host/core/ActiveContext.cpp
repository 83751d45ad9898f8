#include "host/core/IActiveContext.h"

#include "host/core/CPMUnknown.h"
#include "host/core/HostFactoryList.h"
#include "host/core/ISubject.h"
#include "host/core/InterfacePtr.h"
#include "host/document/IDocument.h"

namespace host {

// The host's IActiveContext (kActiveContextImpl on kActiveContextBoss). It holds a reference
// to the front document, which the document list clears before the document closes.
class ActiveContext final : public CPMUnknown<IActiveContext> {
public:
    explicit ActiveContext(IPMUnknown* boss) : CPMUnknown<IActiveContext>(boss) {}

    IDocument* GetContextDocument() const override { return mDocument.get(); }

    void SetContextDocument(IDocument* document) override
    {
        if (document == mDocument.get()) {
            return;
        }
        mDocument = InterfacePtr<IDocument>(document, UseDefaultIID());
        InterfacePtr<ISubject> subject(this, UseDefaultIID());
        if (subject) {
            subject->Change(kFrontDocumentChangedMessage, IID_IACTIVECONTEXT, IID_IDOCUMENT);
        }
    }

private:
    InterfacePtr<IDocument> mDocument;
};

HOST_REGISTER_IMPLEMENTATION(ActiveContext, kActiveContextImpl);

} // namespace host
