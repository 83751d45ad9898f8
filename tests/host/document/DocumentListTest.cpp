/*
 * Tests of the document list: new documents, saving and reopening, refused opens and saves, and
 * closing. The fixture starts a TestHost with the session test plug-in linked and queries the
 * IDocumentList once per test. Tests go either through TestHost helpers such as NewDocument,
 * SaveDocumentAs, OpenDocument and CloseDocument, or straight to the list's OpenDoc, SaveDoc,
 * SaveAsDoc and CloseDoc when they need the ErrorCode and message. ITestNote text set on a
 * document and on its workspace shows which data survives a save and reopen.
 */
#include "host/document/IDocumentList.h"

#include "host/core/database/DataBaseFile.h"
#include "host/core/database/IDataBase.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/strings/PMString.h"
#include "host/document/DocumentFile.h"
#include "host/document/IDocument.h"
#include "host/testkit/TestHost.h"
#include "tests/host/testkit/ITestNote.h"
#include "tests/host/testkit/SessionTestPlugIn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using host::TestHost;

class DocumentListTest : public ::testing::Test {
protected:
    // The session test plug-in is linked before Start, and the tests query ITestNote on documents
    // and their workspaces.
    DocumentListTest() : mHost(host::TestHostOptions().LinkPlugIn(GetSessionTestPlugIn())) {}

    void SetUp() override
    {
        // The list can only be queried from a started host; the ASSERT ends the test here if Start
        // fails, so no test body runs against a null list.
        ASSERT_TRUE(mHost.Start());
        mDocuments = mHost.QueryDocumentList();
        ASSERT_NE(mDocuments, nullptr);
    }
    // Drops the list reference before the fixture's host member is destroyed.
    void TearDown() override { mDocuments.reset(); }

    static InterfacePtr<ITestNote> DocumentNote(IDocument* document)
    {
        // Queries ITestNote on the document object itself; callers dereference the result
        // directly, so the document must answer it.
        return InterfacePtr<ITestNote>(document, UseDefaultIID());
    }
    static InterfacePtr<ITestNote> WorkspaceNote(IDocument* document)
    {
        // The note sits on the workspace object inside the document's database, so its text is
        // saved and reopened with that database.
        return InterfacePtr<ITestNote>(document->GetDocWorkSpace(), UseDefaultIID());
    }

    TestHost mHost;
    InterfacePtr<IDocumentList> mDocuments;
};

TEST_F(DocumentListTest, NewDocumentsAreUntitledInOrderAndHaveNoFile)
{
    IDocument* first = mHost.NewDocument();
    IDocument* second = mHost.NewDocument();
    EXPECT_EQ(TestHost::GetDocumentName(first), "Untitled-1");
    EXPECT_EQ(TestHost::GetDocumentName(second), "Untitled-2");
    EXPECT_TRUE(first->GetSysFile().IsEmpty());
    // An unsaved document's database has no file; it gets one only when saved.
    EXPECT_EQ(::GetDataBase(first)->GetSysFile(), nullptr);
    EXPECT_EQ(mDocuments->GetDocCount(), 2);
    EXPECT_EQ(mDocuments->GetNthDoc(0), first);
    EXPECT_EQ(mDocuments->GetNthDoc(1), second);
    // Indices past the end and negative indices both answer null rather than failing.
    EXPECT_EQ(mDocuments->GetNthDoc(2), nullptr);
    EXPECT_EQ(mDocuments->GetNthDoc(-1), nullptr);
    // Numbers are not given twice in a session.
    mHost.CloseDocument(first);
    // Closing Untitled-1 does not free its number: the counter only rises, so the next new
    // document is Untitled-3.
    EXPECT_EQ(TestHost::GetDocumentName(mHost.NewDocument()), "Untitled-3");
}

TEST_F(DocumentListTest, ANewDocumentIsTheRootOfItsDatabaseAndHasAWorkspace)
{
    IDocument* document = mHost.NewDocument();
    IDataBase* db = ::GetDataBase(document);
    ASSERT_NE(db, nullptr);
    // The document is its database's root object, so opening a file finds the document through the
    // root UID.
    EXPECT_EQ(db->GetRootUID(), ::GetUID(document));
    // Commands on the document's items are announced on the document's subject.
    EXPECT_EQ(db->GetOwnerUID(), ::GetUID(document));
    const UIDRef workspace = document->GetDocWorkSpace();
    EXPECT_EQ(workspace.GetDataBase(), db);
    EXPECT_NE(InterfacePtr<IWorkspace>(workspace, UseDefaultIID()), nullptr);
    EXPECT_NE(InterfacePtr<ISubject>(document, UseDefaultIID()), nullptr);
    // A new document starts unmodified; setting a note below marks it modified.
    EXPECT_FALSE(db->IsModified());
}

TEST_F(DocumentListTest, ASavedDocumentReopensWithItsPersistentData)
{
    IDocument* document = mHost.NewDocument();
    DocumentNote(document)->SetText("on the document");
    WorkspaceNote(document)->SetText("on its workspace");
    IDataBase* db = ::GetDataBase(document);
    EXPECT_TRUE(db->IsModified());
    // The name is given without an extension, and the saved path gains ".indd", as the next lines
    // check.
    ASSERT_TRUE(mHost.SaveDocumentAs(document, mHost.PathOf("catalog")));
    // A successful save clears the modified flag.
    EXPECT_FALSE(db->IsModified());
    const std::string path = mHost.PathOf("catalog.indd");
    EXPECT_EQ(document->GetSysFile().GetPOSIXPath(), path);
    EXPECT_EQ(TestHost::GetDocumentName(document), "catalog.indd");
    // The document's file is its database's: any object of the document leads to it.
    const IDFile* file = db->GetSysFile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetPOSIXPath(), path);

    const UIDRef workspace = document->GetDocWorkSpace();
    // The workspace UIDRef is kept from before the close to check what it answers afterwards.
    mHost.CloseDocument(document);
    EXPECT_EQ(mDocuments->GetDocCount(), 0);
    // References into a closed document answer nothing.
    EXPECT_EQ(workspace.GetDataBase(), nullptr);
    EXPECT_EQ(InterfacePtr<ITestNote>(workspace, UseDefaultIID()), nullptr);

    IDocument* reopened = mHost.OpenDocument(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(TestHost::GetDocumentName(reopened), "catalog.indd");
    EXPECT_EQ(reopened->GetSysFile().GetPOSIXPath(), path);
    EXPECT_EQ(DocumentNote(reopened)->GetText(), "on the document");
    EXPECT_EQ(WorkspaceNote(reopened)->GetText(), "on its workspace");
    // A freshly opened document is unmodified, even though its notes were set before the save.
    EXPECT_FALSE(::GetDataBase(reopened)->IsModified());
    // FindDoc looks up an open document by its file, the same path it was opened from.
    EXPECT_EQ(mDocuments->FindDoc(IDFile::FromPOSIXPath(path)), reopened);
}

TEST_F(DocumentListTest, SaveWritesToTheDocumentsOwnFile)
{
    IDocument* document = mHost.NewDocument();
    ASSERT_TRUE(mHost.SaveDocumentAs(document, mHost.PathOf("a.indd")));
    WorkspaceNote(document)->SetText("changed after the first save");
    // SaveDocument writes to the file that SaveDocumentAs bound, so the reopened copy has the
    // later text.
    ASSERT_TRUE(mHost.SaveDocument(document));
    mHost.CloseDocument(document);
    IDocument* reopened = mHost.OpenDocument(mHost.PathOf("a.indd"));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(WorkspaceNote(reopened)->GetText(), "changed after the first save");
}

TEST_F(DocumentListTest, SavingADocumentNeverSavedNeedsAFile)
{
    IDocument* document = mHost.NewDocument();
    std::string error;
    // SaveDoc needs a file that the document already has; it fails and names the document in
    // quotes.
    EXPECT_EQ(mDocuments->SaveDoc(document, error), kFailure);
    EXPECT_EQ(error, "\"Untitled-1\" was never saved and has no file");
    EXPECT_TRUE(document->GetSysFile().IsEmpty());
}

TEST_F(DocumentListTest, SaveAsGivesTheDocumentExtensionToANameWithoutOne)
{
    struct Row {
        const char* name;
        const char* given;
        const char* saved;
    };
    const Row rows[] = {
        {"no extension", "/x/catalog", "/x/catalog.indd"},
        {"the extension", "/x/catalog.indd", "/x/catalog.indd"},
        {"another extension", "/x/catalog.backup", "/x/catalog.backup"},
        // A leading dot makes a hidden name, not an extension.
        {"hidden name", "/x/.catalog", "/x/.catalog.indd"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // For example, "/x/catalog" becomes "/x/catalog.indd", while "/x/catalog.backup" already
        // has an extension and is kept.
        const IDFile saved = host::WithDocumentExtension(IDFile::FromPOSIXPath(row.given));
        EXPECT_EQ(saved.GetPOSIXPath(), row.saved);
    }
}

TEST_F(DocumentListTest, OpeningAnOpenFileBringsItsDocumentToTheFront)
{
    IDocument* document = mHost.NewDocument();
    ASSERT_TRUE(mHost.SaveDocumentAs(document, mHost.PathOf("a.indd")));
    mHost.NewDocument();
    // Opening a path that is already open gives back the same document and brings it to the front,
    // so the count stays at 2.
    EXPECT_EQ(mHost.OpenDocument(mHost.PathOf("a.indd")), document);
    EXPECT_EQ(mHost.GetFrontDocument(), document);
    EXPECT_EQ(mDocuments->GetDocCount(), 2);
}

TEST_F(DocumentListTest, AFileThatCannotBeReadOpensNothing)
{
    IDocument* document = mHost.NewDocument();
    ASSERT_TRUE(mHost.SaveDocumentAs(document, mHost.PathOf("good.indd")));
    std::ifstream in(mHost.PathOf("good.indd"), std::ios::binary);
    // The saved file's bytes are read so the truncated row can write half of them, e.g. 500 of
    // 1000 bytes.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Row {
        const char* name;
        const char* file;
        std::string content;
        const char* message;
    };
    const Row rows[] = {
        {"missing", "missing.indd", "", "cannot read"},
        {"not a document file", "text.indd", "plain text", "is not a VL stand-in document"},
        {"truncated", "cut.indd", bytes.substr(0, bytes.size() / 2), "truncated"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = mHost.PathOf(row.file);
        // The missing row has empty content, so no file is written and the path does not exist.
        if (!row.content.empty()) {
            std::ofstream(path, std::ios::binary) << row.content;
        }
        // Starts non-null so the check below shows that a failed OpenDoc clears it.
        IDocument* opened = document;
        std::string error;
        EXPECT_EQ(mDocuments->OpenDoc(IDFile::FromPOSIXPath(path), opened, error), kFailure);
        EXPECT_EQ(opened, nullptr);
        // Every message names the path in quotes as well as giving the row's reason.
        EXPECT_NE(error.find("\"" + path + "\""), std::string::npos) << error;
        EXPECT_NE(error.find(row.message), std::string::npos) << error;
        // A refused open adds no document and leaves the earlier document in front.
        EXPECT_EQ(mDocuments->GetDocCount(), 1);
        EXPECT_EQ(mHost.GetFrontDocument(), document);
    }
}

TEST_F(DocumentListTest, ADocumentFileWhoseRootIsNoDocumentOpensNothing)
{
    // A database built by hand whose root is a workspace, not a document.
    IDataBase db(*GetObjectModelInstance(), "no document");
    InterfacePtr<IWorkspace> workspace(CreateObject2<IWorkspace>(&db, kDocWorkspaceBoss));
    db.SetRootUID(::GetUID(workspace.get()));
    // The reference is released once the root is set; the workspace object stays in the database.
    workspace.reset();
    const std::string path = mHost.PathOf("workspace-only.indd");
    std::string error;
    // The file is written with the document magic, so it passes the header check and is refused
    // only for its root.
    ASSERT_EQ(host::WriteDataBaseFile(db, path, host::kDocumentFileMagic, error), kSuccess);
    IDocument* opened = nullptr;
    EXPECT_EQ(mDocuments->OpenDoc(IDFile::FromPOSIXPath(path), opened, error), kFailure);
    EXPECT_EQ(error, "\"" + path + "\" holds no document");
    EXPECT_EQ(mDocuments->GetDocCount(), 0);
}

TEST_F(DocumentListTest, SaveAsRefusesTheFileOfAnotherOpenDocument)
{
    IDocument* first = mHost.NewDocument();
    IDocument* second = mHost.NewDocument();
    ASSERT_TRUE(mHost.SaveDocumentAs(first, mHost.PathOf("a.indd")));
    std::string error;
    // Saving a second document onto a file another open document holds is refused, and the second
    // document stays without a file.
    EXPECT_EQ(mDocuments->SaveAsDoc(second, IDFile::FromPOSIXPath(mHost.PathOf("a.indd")), error),
              kFailure);
    EXPECT_EQ(error, "\"" + mHost.PathOf("a.indd") + "\" is open as another document");
    EXPECT_TRUE(second->GetSysFile().IsEmpty());
    // Saving a document again under its own file is fine.
    EXPECT_TRUE(mHost.SaveDocumentAs(first, mHost.PathOf("a.indd")));
}

TEST_F(DocumentListTest, AFailedSaveChangesNothing)
{
    IDocument* document = mHost.NewDocument();
    WorkspaceNote(document)->SetText("unsaved");
    const std::string folder = mHost.PathOf("taken.indd");
    // A directory at the target path makes writing fail.
    std::filesystem::create_directory(folder);
    std::string error;
    EXPECT_EQ(mDocuments->SaveAsDoc(document, IDFile::FromPOSIXPath(folder), error), kFailure);
    EXPECT_NE(error.find("cannot write \"" + folder + "\""), std::string::npos) << error;
    EXPECT_TRUE(document->GetSysFile().IsEmpty());
    EXPECT_EQ(TestHost::GetDocumentName(document), "Untitled-1");
    // A failed save leaves the modified flag set and the name unchanged, and the directory is left
    // in place.
    EXPECT_TRUE(::GetDataBase(document)->IsModified());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(DocumentListTest, ClosingADocumentThatIsNotOpenFails)
{
    IDocument* document = mHost.NewDocument();
    mHost.CloseDocument(document);
    // Closing a document that is already closed fails, and so does closing null.
    EXPECT_EQ(mDocuments->CloseDoc(document), kFailure);
    EXPECT_EQ(mDocuments->CloseDoc(nullptr), kFailure);
}
