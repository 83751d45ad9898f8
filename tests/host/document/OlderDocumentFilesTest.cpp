// Documents saved in the older format versions, frozen as the host wrote them then
// (tests/fixtures/host: version-2.indd saved by the host, version-1.indd the same database in
// the version-1 layout, written once by make-older-documents.py there): each opens as it was,
// with the warning that names its version, and each damage to its database's layout is refused
// naming the byte, the file left as it was and no document opened.

#include "host/core/database/DataBaseFile.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/OlderDataBaseFile.h"
#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/streams/ChecksummedBlocks.h"
#include "host/document/DocumentFile.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentList.h"
#include "host/document/layout/IPageItemName.h"
#include "host/testkit/LayoutReadBack.h"
#include "host/testkit/TestHost.h"
#include "tests/host/core/database/OlderLayoutDamage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using host::TestHost;

namespace {

struct OlderFixture {
    const char* mName;
    int32 mVersion;
};

constexpr OlderFixture kOlderFixtures[] = {
    {"version-1.indd", host::kPlainDataBaseFileVersion},
    {"version-2.indd", host::kChecksummedDataBaseFileVersion},
};

std::string fixturePath(const char* name)
{
    const char* sourceDir = std::getenv("VL_SOURCE_DIR");
    const std::filesystem::path root =
        sourceDir != nullptr ? std::filesystem::path(sourceDir)
                             : std::filesystem::path(__FILE__).parent_path() / "../../..";
    return (root / "tests/fixtures/host" / name).string();
}

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

constexpr std::size_t kHeadBytes = host::kDocumentFileMagic.size() + 4;

// The database a document file of an older version holds, read as its layout says; empty when
// its blocks do not read.
std::string databaseOf(const std::string& file, int32 version)
{
    const std::string body = file.substr(kHeadBytes);
    if (version == host::kPlainDataBaseFileVersion) {
        return body;
    }
    std::vector<uchar> database;
    std::string reason;
    if (!host::ReadChecksummedBlocks(reinterpret_cast<const uchar*>(body.data()), body.size(),
                                     kHeadBytes, host::BlockPlaceKind::kUnplaced, database,
                                     reason)) {
        ADD_FAILURE() << reason;
        return std::string();
    }
    return std::string(database.begin(), database.end());
}

// A document file of `version` holding `database`, framed as that version frames it.
std::string documentFile(int32 version, const std::string& database)
{
    const std::string head = std::string(host::kDocumentFileMagic) +
                             olderlayout::Int32Bytes(static_cast<std::uint32_t>(version));
    if (version == host::kPlainDataBaseFileVersion) {
        return head + database;
    }
    const std::vector<uchar> blocks = host::FrameInChecksummedBlocks(
        std::vector<uchar>(database.begin(), database.end()), host::BlockPlaceKind::kUnplaced);
    return head + std::string(blocks.begin(), blocks.end());
}

}  // namespace

class OlderDocumentFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        mDocuments = mHost.QueryDocumentList();
        ASSERT_NE(mDocuments, nullptr);
    }
    void TearDown() override { mDocuments.reset(); }

    // Opens `bytes` written as `name`: the error when it is refused (the file unchanged, no
    // document open), else empty.
    std::string OpenRefused(const std::string& name, const std::string& bytes)
    {
        const std::string path = mHost.PathOf(name);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        IDocument* opened = nullptr;
        std::string error;
        const ErrorCode result = mHost.Call(
            [&] { return mDocuments->OpenDoc(IDFile::FromPOSIXPath(path), opened, error); });
        EXPECT_EQ(readBytes(path), bytes) << "opening changed the file";
        if (result == kSuccess) {
            EXPECT_TRUE(mHost.CloseDocument(opened));
            return std::string();
        }
        EXPECT_EQ(opened, nullptr);
        EXPECT_EQ(mDocuments->GetDocCount(), 0);
        EXPECT_EQ(error.rfind("\"" + path + "\": ", 0), 0u) << error;
        return error;
    }

    TestHost mHost;
    InterfacePtr<IDocumentList> mDocuments;
};

// Each fixture is of its version, and both hold one database.
TEST(OlderDocumentFixtures, EachIsOfItsVersionAndBothHoldTheSameDataBase)
{
    std::vector<std::string> databases;
    for (const OlderFixture& fixture : kOlderFixtures) {
        SCOPED_TRACE(fixture.mName);
        const std::string bytes = readBytes(fixturePath(fixture.mName));
        ASSERT_GT(bytes.size(), kHeadBytes);
        EXPECT_EQ(bytes.substr(0, host::kDocumentFileMagic.size()), host::kDocumentFileMagic);
        EXPECT_EQ(olderlayout::Int32At(bytes, host::kDocumentFileMagic.size()),
                  static_cast<std::uint32_t>(fixture.mVersion));
        databases.push_back(databaseOf(bytes, fixture.mVersion));
        EXPECT_EQ(documentFile(fixture.mVersion, databases.back()), bytes);
    }
    EXPECT_EQ(databases[0], databases[1]);
    EXPECT_FALSE(databases[0].empty());
}

// A document saved in an older version (a text frame "note" holding one line, saved before
// page items kept names) opens as it was, with one warning as it opens: what its blocks carry,
// and that saving it writes the current version.
TEST_F(OlderDocumentFilesTest, EachOlderVersionOpensAsItWasWithTheWarning)
{
    for (const OlderFixture& fixture : kOlderFixtures) {
        SCOPED_TRACE(fixture.mName);
        const std::string path = fixturePath(fixture.mName);
        const std::size_t problemsBefore = mHost.GetHost().GetProblems().size();
        IDocument* document = mHost.OpenDocument(path);
        ASSERT_NE(document, nullptr);
        EXPECT_NE(host::DescribeLayout(document).find("(36, 36, 300, 66)"), std::string::npos)
            << host::DescribeLayout(document);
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
        const std::vector<std::string> problems = mHost.GetHost().GetProblems();
        ASSERT_EQ(problems.size(), problemsBefore + 1);
        EXPECT_EQ(problems.back(), host::DescribeOlderDataBaseFile(path, fixture.mVersion));
        EXPECT_NE(
            problems.back().find("older format version " + std::to_string(fixture.mVersion) + ":"),
            std::string::npos);
        EXPECT_TRUE(mHost.CloseDocument(document));
    }
}

TEST_F(OlderDocumentFilesTest, EachDamageToTheLayoutIsRefusedNamingTheByte)
{
    for (const OlderFixture& fixture : kOlderFixtures) {
        const std::string good =
            databaseOf(readBytes(fixturePath(fixture.mName)), fixture.mVersion);
        ASSERT_GT(good.size(), olderlayout::kFirstPartLengthAt + 4) << fixture.mName;
        // The fixture itself, framed again, opens.
        EXPECT_EQ(OpenRefused("undamaged.indd", documentFile(fixture.mVersion, good)), "");
        for (const olderlayout::DamageRow& row : olderlayout::DamageRows(good)) {
            SCOPED_TRACE(row.mName + ", " + fixture.mName);
            const std::string error =
                OpenRefused("damaged.indd", documentFile(fixture.mVersion, row.mDataBase));
            EXPECT_NE(error.find(row.mReason), std::string::npos) << error;
            EXPECT_NE(error.find(olderlayout::NamingByte(row.mByte)), std::string::npos) << error;
        }
    }
}
