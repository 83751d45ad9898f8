#include "host/document/IDocumentList.h"

#include "host/core/files/IDFile.h"
#include "host/document/DocumentFile.h"
#include "host/document/IDocument.h"
#include "host/testkit/TestHost.h"
#include "tests/host/testkit/ITestNote.h"
#include "tests/host/testkit/SessionTestPlugIn.h"

#include <gtest/gtest.h>

#include "host/core/objectmodel/InterfacePtr.h"
#include <fstream>
#include <iterator>
#include <string>

using host::TestHost;

// A small document file, damaged in every way one byte can damage it: opening either refuses it
// with an error that names the file and what is wrong, or opens a document with the content
// that was saved; the file stays as it was, and the session's documents are as before.
class DocumentFileDamageTest : public ::testing::Test {
protected:
    DocumentFileDamageTest() : mHost(host::TestHostOptions().LinkPlugIn(GetSessionTestPlugIn())) {}

    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        mDocuments = mHost.QueryDocumentList();
        ASSERT_NE(mDocuments, nullptr);
        IDocument* document = mHost.NewDocument();
        InterfacePtr<ITestNote>(document, UseDefaultIID())->SetText("on the document");
        InterfacePtr<ITestNote>(document->GetDocWorkSpace(), UseDefaultIID())
            ->SetText("on its workspace");
        const std::string path = mHost.PathOf("small.indd");
        ASSERT_TRUE(mHost.SaveDocumentAs(document, path));
        mHost.CloseDocument(document);
        mGood = readFile(path);
        ASSERT_FALSE(mGood.empty());
    }
    void TearDown() override { mDocuments.reset(); }

    static std::string readFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // Opens `bytes` as a document file; the error when it is refused, else empty.
    std::string open(const std::string& bytes)
    {
        const std::string path = mHost.PathOf("damaged.indd");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        IDocument* opened = nullptr;
        std::string error;
        const ErrorCode result = mHost.Call(
            [&] { return mDocuments->OpenDoc(IDFile::FromPOSIXPath(path), opened, error); });
        EXPECT_EQ(readFile(path), bytes) << "opening changed the file";
        if (result != kSuccess) {
            EXPECT_EQ(opened, nullptr);
            EXPECT_EQ(mDocuments->GetDocCount(), 0);
            EXPECT_EQ(error.compare(0, path.size() + 2, "\"" + path + "\""), 0) << error;
            EXPECT_GT(error.size(), path.size() + 3) << "no reason: " << error;
            return error;
        }
        EXPECT_NE(opened, nullptr);
        EXPECT_EQ(TestHost::GetDocumentName(opened), "damaged.indd");
        // A file that opens holds what was saved: no damage passes unseen.
        InterfacePtr<ITestNote> note(opened, UseDefaultIID());
        InterfacePtr<ITestNote> workspaceNote(opened->GetDocWorkSpace(), UseDefaultIID());
        EXPECT_EQ(note ? note->GetText() : "no note", "on the document");
        EXPECT_EQ(workspaceNote ? workspaceNote->GetText() : "no note", "on its workspace");
        EXPECT_TRUE(mHost.CloseDocument(opened));
        EXPECT_EQ(readFile(path), bytes) << "closing changed the file";
        return std::string();
    }

    TestHost mHost;
    InterfacePtr<IDocumentList> mDocuments;
    std::string mGood;
};

TEST_F(DocumentFileDamageTest, TheUndamagedFileOpens)
{
    EXPECT_EQ(open(mGood), "");
}

TEST_F(DocumentFileDamageTest, EveryTruncationIsRefusedAsSuch)
{
    for (std::size_t length = 0; length < mGood.size(); ++length) {
        SCOPED_TRACE("cut to " + std::to_string(length) + " bytes");
        const std::string error = open(mGood.substr(0, length));
        const char* reason = length < host::kDocumentFileMagic.size()
                                 ? "is not a VL stand-in document file"
                                 : "truncated";
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

TEST_F(DocumentFileDamageTest, EveryFlippedByteIsRefusedOrOpensWithTheSameContent)
{
    // All bits of a byte, and its lowest bit alone (a count or length off by one).
    for (const unsigned char flip : {0xFF, 0x01}) {
        for (std::size_t at = 0; at < mGood.size(); ++at) {
            SCOPED_TRACE("byte " + std::to_string(at) + " xor " + std::to_string(flip));
            std::string damaged = mGood;
            damaged[at] = static_cast<char>(damaged[at] ^ flip);
            (void)open(damaged);
        }
    }
}
