#include "host/document/IDocumentList.h"

#include "host/core/database/DataBaseFile.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/OlderDataBaseFile.h"
#include "host/core/files/IDFile.h"
#include "host/document/DocumentFile.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IPageItemName.h"
#include "host/testkit/LayoutReadBack.h"
#include "host/testkit/TestHost.h"
#include "tests/host/testkit/ITestNote.h"
#include "tests/host/testkit/SessionTestPlugIn.h"

#include <gtest/gtest.h>

#include "host/core/objectmodel/InterfacePtr.h"
#include <cstdlib>
#include <filesystem>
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

// A document saved by the host before each block's checksum was bound to its place (format
// version 2, saved then by the runner: a text frame "note" holding one line) opens as it was.
TEST(DocumentFileFormats, ADocumentOfTheEarlierBlockFormatStillOpens)
{
    const char* sourceDir = std::getenv("VL_SOURCE_DIR");
    const std::filesystem::path root =
        sourceDir != nullptr ? std::filesystem::path(sourceDir)
                             : std::filesystem::path(__FILE__).parent_path() / "../../..";
    const std::string fixture = (root / "tests/fixtures/host/version-2.indd").string();
    std::ifstream in(fixture, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.substr(host::kDocumentFileMagic.size(), 4), std::string("\x02\0\0\0", 4));

    TestHost host;
    ASSERT_TRUE(host.Start());
    IDocument* document = host.OpenDocument(fixture);
    ASSERT_NE(document, nullptr);
    EXPECT_NE(host::DescribeLayout(document).find("(36, 36, 300, 66)"), std::string::npos)
        << host::DescribeLayout(document);
    // Saved before page items kept names: its items open without one.
    IDataBase* db = ::GetDataBase(document);
    std::size_t items = 0;
    std::size_t named = 0;
    for (const UID uid : db->GetUIDs()) {
        InterfacePtr<IPageItemName> name(UIDRef(db, uid), UseDefaultIID());
        items += name ? 1 : 0;
        named += name && !name->GetName().empty() ? 1 : 0;
    }
    EXPECT_GT(items, 0u);
    EXPECT_EQ(named, 0u);
    // Said once, as it opens: its blocks are not bound to their places, and saving writes the
    // current version.
    EXPECT_EQ(host.GetHost().GetProblems(),
              std::vector<std::string>{
                  host::DescribeOlderDataBaseFile(fixture, host::kChecksummedDataBaseFileVersion)});
    EXPECT_TRUE(host.CloseDocument(document));
    host.Stop();
}
