/*
 * Keeps the session's open documents, each owning its database, in two orders: opening order in
 * mDocuments and front-to-back among shown documents in mFrontToBack. NewDoc and Open build an
 * entry and hand it to Add, which stores it, raises the new or open signal and, for a shown
 * document, brings it to the front, which also makes it the active context's document. SaveDoc and
 * SaveAsDoc write the database to a file under the document magic and clear the modified flag.
 * CloseDoc raises its signal first, then drops the document from both orders, moves the context to
 * the next front document and releases the document before its database.
 */
#include "host/document/IDocumentList.h"

#include "host/core/database/DataBaseFile.h"
#include "host/core/database/IDataBase.h"
#include "host/core/ids/ServiceIDs.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/services/DocumentSignals.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/core/strings/PMString.h"
#include "host/document/DocumentFile.h"
#include "host/document/IDocument.h"
#include "host/document/NewDocumentObjects.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace host {

// The host's IDocumentList (kDocumentListImpl on kApplicationBoss).
class DocumentList final : public CPMUnknown<IDocumentList> {
public:
    explicit DocumentList(IPMUnknown* boss) : CPMUnknown<IDocumentList>(boss) {}

    int32 GetDocCount() const override { return static_cast<int32>(mDocuments.size()); }
    IDocument* GetNthDoc(int32 index) const override;
    IDocument* FindDoc(const IDFile& file) const override;

    IDocument* NewDoc() override;
    ErrorCode OpenDoc(const IDFile& file, IDocument*& opened, std::string& error) override
    {
        // OpenDoc and OpenDocWithoutWindow differ only in whether the opened document is shown and
        // brought to the front.
        return Open(file, true, opened, error);
    }
    ErrorCode OpenDocWithoutWindow(const IDFile& file, IDocument*& opened,
                                   std::string& error) override
    {
        return Open(file, false, opened, error);
    }
    ErrorCode SaveDoc(IDocument* document, std::string& error) override;
    ErrorCode SaveAsDoc(IDocument* document, const IDFile& file, std::string& error) override;
    ErrorCode CloseDoc(IDocument* document) override;
    void CloseAll() override;
    void SetFrontDoc(IDocument* document) override;

private:
    struct OpenDocument {
        // The document goes before its database (members are destroyed in reverse order).
        std::unique_ptr<IDataBase> mDataBase;
        InterfacePtr<IDocument> mDocument;
    };

    ErrorCode Open(const IDFile& file, bool show, IDocument*& opened, std::string& error);
    OpenDocument* Find(const IDocument* document);
    // Adds an opened or new document and signals it; a shown one comes to the front.
    IDocument* Add(OpenDocument entry, ServiceID signal, bool show = true);
    static void SetContextDocument(IDocument* document);

    std::vector<OpenDocument> mDocuments;  // in opening order
    std::vector<IDocument*> mFrontToBack;  // the shown documents, front one first
    // Counts successful NewDoc calls only and never goes down on close, so untitled names are not
    // reused: Untitled-1, Untitled-2, and so on.
    int32 mUntitledCount = 0;
};

IDocument* DocumentList::GetNthDoc(int32 index) const
{
    // An index outside [0, count) answers null rather than failing.
    if (index < 0 || index >= GetDocCount()) {
        return nullptr;
    }
    return mDocuments[static_cast<std::size_t>(index)].mDocument.get();
}

IDocument* DocumentList::FindDoc(const IDFile& file) const
{
    // Documents never saved have an empty file; without this check an empty query would match the
    // first of them.
    if (file.IsEmpty()) {
        return nullptr;
    }
    for (const OpenDocument& entry : mDocuments) {
        if (entry.mDocument->GetSysFile() == file) {
            return entry.mDocument.get();
        }
    }
    return nullptr;
}

IDocument* DocumentList::NewDoc()
{
    ObjectModel* model = ObjectModel::Current();
    if (!model) {
        return nullptr;
    }
    // The name uses the next number but the counter only rises at the end, so a failed creation
    // does not skip a number.
    const std::string name = "Untitled-" + std::to_string(mUntitledCount + 1);
    OpenDocument entry;
    entry.mDataBase = std::make_unique<IDataBase>(*model, name, Boss::Making::kOnFirstUse);
    entry.mDocument = CreateDocumentObjects(*entry.mDataBase, name);
    if (!entry.mDocument) {
        return nullptr;
    }
    ++mUntitledCount;
    return Add(std::move(entry), kNewDocSignalResponderService);
}

ErrorCode DocumentList::Open(const IDFile& file, bool show, IDocument*& opened, std::string& error)
{
    opened = nullptr;
    // A file already open gets no second database and no open signal; it is only brought to the
    // front when it is to be shown.
    if (IDocument* open = FindDoc(file)) {
        if (show) {
            SetFrontDoc(open);
        }
        opened = open;
        return kSuccess;
    }
    ObjectModel* model = ObjectModel::Current();
    if (file.IsEmpty() || !model) {
        error = "no document file to open";
        return kFailure;
    }
    const std::string path = file.GetPOSIXPath();
    OpenDocument entry;
    entry.mDataBase =
        std::make_unique<IDataBase>(*model, file.GetFileNameUTF8(), Boss::Making::kOnFirstUse);
    // On failure ReadDataBaseFile has filled `error`, and the entry's database is destroyed as the
    // entry goes out of scope.
    if (ReadDataBaseFile(*entry.mDataBase, path, kDocumentFileMagic, error) != kSuccess) {
        return kFailure;
    }
    IDataBase* db = entry.mDataBase.get();
    // The document is the database's root object.
    entry.mDocument = InterfacePtr<IDocument>(db, db->GetRootUID(), UseDefaultIID());
    if (!entry.mDocument) {
        error = "\"" + path + "\" holds no document";
        return kFailure;
    }
    entry.mDocument->SetName(file.GetFileName());
    entry.mDocument->SetSysFile(file);
    // Reset after the name and file are set, so a just-opened document starts unmodified.
    db->SetModified(false);
    opened = Add(std::move(entry), kOpenDocSignalResponderService, show);
    return kSuccess;
}

ErrorCode DocumentList::SaveDoc(IDocument* document, std::string& error)
{
    OpenDocument* entry = Find(document);
    if (!entry) {
        error = "the document to save is not open";
        return kFailure;
    }
    // A new document has no file until SaveAsDoc gives it one.
    const IDFile file = document->GetSysFile();
    if (file.IsEmpty()) {
        PMString name;
        document->GetName(name);
        error = "\"" + name.GetUTF8String() + "\" was never saved and has no file";
        return kFailure;
    }
    if (WriteDataBaseFile(*entry->mDataBase, file.GetPOSIXPath(), kDocumentFileMagic, error) !=
        kSuccess) {
        return kFailure;
    }
    entry->mDataBase->SetModified(false);
    return kSuccess;
}

ErrorCode DocumentList::SaveAsDoc(IDocument* document, const IDFile& file, std::string& error)
{
    OpenDocument* entry = Find(document);
    if (!entry || file.IsEmpty()) {
        error = !entry ? "the document to save is not open" : "no file to save the document as";
        return kFailure;
    }
    // "/tmp/report" becomes "/tmp/report.indd"; "/tmp/.cfg" becomes "/tmp/.cfg.indd", since a
    // leading dot is no extension.
    const IDFile target = WithDocumentExtension(file);
    const IDocument* other = FindDoc(target);
    // Saving a document onto its own file is allowed; only another open document's file is
    // refused.
    if (other && other != document) {
        error = "\"" + target.GetPOSIXPath() + "\" is open as another document";
        return kFailure;
    }
    if (WriteDataBaseFile(*entry->mDataBase, target.GetPOSIXPath(), kDocumentFileMagic, error) !=
        kSuccess) {
        return kFailure;
    }
    // The file and name change only after the write succeeded, so a failed Save As leaves the
    // document on its old file.
    document->SetSysFile(target);
    document->SetName(target.GetFileName());
    entry->mDataBase->SetModified(false);
    return kSuccess;
}

ErrorCode DocumentList::CloseDoc(IDocument* document)
{
    if (!Find(document)) {
        return kFailure;
    }
    // Held for the signal: responders see the document whole.
    InterfacePtr<IDocument> closing(document, UseDefaultIID());
    // Raised before the lists change, so responders still find the document open and, if it was,
    // in front.
    RaiseDocumentSignal(kBeforeCloseDocSignalResponderService, ::GetUIDRef(document));

    // Taken before the erase, since afterwards the front is already another document.
    const bool wasFront = !mFrontToBack.empty() && mFrontToBack.front() == document;
    mFrontToBack.erase(std::remove(mFrontToBack.begin(), mFrontToBack.end(), document),
                       mFrontToBack.end());
    if (wasFront) {
        // The next shown document becomes the context's, or null when none is shown.
        SetContextDocument(mFrontToBack.empty() ? nullptr : mFrontToBack.front());
    }
    const auto entry =
        std::find_if(mDocuments.begin(), mDocuments.end(), [document](const OpenDocument& open) {
            return open.mDocument.get() == document;
        });
    if (entry == mDocuments.end()) {
        return kFailure;
    }
    // Moved out before the erase; releasing our reference and the list's document before the
    // database keeps the database alive while its object is let go.
    OpenDocument gone = std::move(*entry);
    mDocuments.erase(entry);
    closing.reset();
    gone.mDocument.reset();
    gone.mDataBase.reset();
    return kSuccess;
}

void DocumentList::CloseAll()
{
    while (!mFrontToBack.empty()) {
        // Each CloseDoc removes the front document from mFrontToBack, so the loop ends; a failing
        // close would repeat forever only if the document were in mFrontToBack but not in
        // mDocuments.
        static_cast<void>(CloseDoc(mFrontToBack.front()));
    }
    // Then those without a window, in opening order.
    while (!mDocuments.empty()) {
        static_cast<void>(CloseDoc(mDocuments.front().mDocument.get()));
    }
}

void DocumentList::SetFrontDoc(IDocument* document)
{
    if (!Find(document)) {
        return;
    }
    // Removing before inserting keeps each document once: [A, B, C] with C sent to the front
    // becomes [C, A, B]. A document opened without a window becomes shown here.
    mFrontToBack.erase(std::remove(mFrontToBack.begin(), mFrontToBack.end(), document),
                       mFrontToBack.end());
    mFrontToBack.insert(mFrontToBack.begin(), document);
    SetContextDocument(document);
}

DocumentList::OpenDocument* DocumentList::Find(const IDocument* document)
{
    for (OpenDocument& entry : mDocuments) {
        // A null document never matches, even against an entry whose document is null.
        if (document && entry.mDocument.get() == document) {
            return &entry;
        }
    }
    return nullptr;
}

IDocument* DocumentList::Add(OpenDocument entry, ServiceID signal, bool show)
{
    IDocument* document = entry.mDocument.get();
    mDocuments.push_back(std::move(entry));
    if (show) {
        // The document enters the front-to-back order before the signal, but becomes the context's
        // document only afterwards, in SetFrontDoc.
        mFrontToBack.push_back(document);
    }
    RaiseDocumentSignal(signal, ::GetUIDRef(document));
    if (show) {
        SetFrontDoc(document);
    }
    return document;
}

void DocumentList::SetContextDocument(IDocument* document)
{
    const ISession* session = GetExecutionContextSession();
    // Without a session or an active context the context document is left unchanged.
    IActiveContext* context = session ? session->GetActiveContext() : nullptr;
    if (context) {
        context->SetContextDocument(document);
    }
}

HOST_REGISTER_IMPLEMENTATION(DocumentList, kDocumentListImpl);

}  // namespace host
