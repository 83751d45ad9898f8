/*
 * Opens, fronts, saves and closes documents through the application's IDocumentList, reached from
 * the execution context's session. Each method fails at once when no session, application or list
 * is found. OpenDocument reports why a file did not open as a file problem; OpenLayoutWindow and
 * CloseDocument answer kFailure without reporting.
 */
#include "host/core/files/IDFile.h"
#include "host/core/files/WholeFile.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentList.h"
#include "host/ui/SDKLayoutHelper.h"

#include <string>

namespace {

// A missing session gives a null application, and that gives a null document list, so callers only
// need to test the list.
InterfacePtr<IDocumentList> queryDocumentList()
{
    const ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
    return InterfacePtr<IDocumentList>(application, UseDefaultIID());
}

}  // namespace

UIDRef SDKLayoutHelper::OpenDocument(const IDFile& file, UIFlags /*uiFlags*/)
{
    InterfacePtr<IDocumentList> list = queryDocumentList();
    IDocument* opened = nullptr;
    std::string error;
    // A success code with no document still counts as a failure.
    if (!list || list->OpenDocWithoutWindow(file, opened, error) != kSuccess || !opened) {
        // The caller answers the failure; why the file did not open goes to the host's
        // problems, so that it is not lost.
        host::ReportFileProblem(error.empty() ? "cannot open \"" + file.GetPOSIXPath() + "\""
                                              : error);
        return UIDRef::gNull;
    }
    return ::GetUIDRef(opened);
}

ErrorCode SDKLayoutHelper::OpenLayoutWindow(const UIDRef& document)
{
    InterfacePtr<IDocumentList> list = queryDocumentList();
    InterfacePtr<IDocument> open(document, UseDefaultIID());
    if (!list || !open) {
        return kFailure;
    }
    // Only a document that is currently in the list is brought to the front; a reference to any
    // other document answers kFailure.
    for (int32 i = 0; i < list->GetDocCount(); ++i) {
        if (list->GetNthDoc(i) == open.get()) {
            list->SetFrontDoc(open.get());
            return kSuccess;
        }
    }
    return kFailure;
}

ErrorCode SDKLayoutHelper::CloseDocument(const UIDRef& document, bool16 save, UIFlags /*uiFlags*/,
                                         bool16 /*allowCancel*/, CloseMode /*closeMode*/)
{
    InterfacePtr<IDocumentList> list = queryDocumentList();
    InterfacePtr<IDocument> open(document, UseDefaultIID());
    if (!list || !open) {
        return kFailure;
    }
    std::string error;
    // A failed save returns before closing, so the document stays open; the save's error text is
    // dropped.
    if (save && list->SaveDoc(open.get(), error) != kSuccess) {
        return kFailure;
    }
    // The InterfacePtr is released before CloseDoc, so this function holds no reference to the
    // document while it is closed.
    IDocument* closing = open.get();
    open.reset();
    return list->CloseDoc(closing);
}
