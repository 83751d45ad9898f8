/*
 * Opens and closes documents by UIDRef, without a window, by passing both calls to the document
 * list. The list is reached through the execution context's session and its application, and it is
 * looked up afresh on every call, so nothing is kept between calls.
 */
#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentList.h"
#include "host/document/IDocumentUtils.h"

namespace host {

// The host's IDocumentUtils (kDocumentUtilsImpl on kUtilsBoss), over the application's
// document list.
class DocumentUtils final : public CPMUnknown<IDocumentUtils> {
public:
    explicit DocumentUtils(IPMUnknown* boss) : CPMUnknown<IDocumentUtils>(boss) {}

    ErrorCode OpenDocumentWithoutWindow(const IDFile& file, UIDRef& document,
                                        std::string& error) override
    {
        // Cleared first, so every failure path, including a missing list, leaves the caller
        // holding gNull.
        document = UIDRef::gNull;
        InterfacePtr<IDocumentList> list = QueryList();
        IDocument* opened = nullptr;
        if (!list) {
            error = "no host runs";
            return kFailure;
        }
        // The list writes its own explanation into `error` on failure, so it is passed through
        // unchanged.
        if (list->OpenDocWithoutWindow(file, opened, error) != kSuccess) {
            return kFailure;
        }
        document = ::GetUIDRef(opened);
        return kSuccess;
    }

    ErrorCode CloseDocument(const UIDRef& document) override
    {
        InterfacePtr<IDocumentList> list = QueryList();
        // After a close, the UIDRef resolves to null because the document's database is gone, so
        // closing the same document twice fails the second time.
        InterfacePtr<IDocument> open(document, UseDefaultIID());
        return list && open ? list->CloseDoc(open.get()) : kFailure;
    }

private:
    static InterfacePtr<IDocumentList> QueryList()
    {
        const ISession* session = GetExecutionContextSession();
        // Without a session there is no application and so no list, and both public methods then
        // answer kFailure.
        InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
        return InterfacePtr<IDocumentList>(application, UseDefaultIID());
    }
};

HOST_REGISTER_IMPLEMENTATION(DocumentUtils, kDocumentUtilsImpl);

}  // namespace host
