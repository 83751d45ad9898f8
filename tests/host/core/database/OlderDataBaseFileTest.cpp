#include "host/core/database/OlderDataBaseFile.h"

#include "host/core/database/DataBaseFile.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDRef.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/streams/ChecksummedBlocks.h"
#include "host/testkit/TestHost.h"
#include "tests/host/testkit/ITestNote.h"
#include "tests/host/testkit/SessionTestPlugIn.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using host::TestHost;

static constexpr std::string_view kOlderMagic = "test database";

static std::string readOlderFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

static void writeOlderFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

static std::string olderInt32Bytes(std::uint32_t value)
{
    std::string bytes(4, '\0');
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[i] = static_cast<char>(value >> (8 * i));
    }
    return bytes;
}

// A file of `version` 1 or 2 holding `database` (the bytes IDataBase::Write lays out).
static std::string olderFile(int32 version, const std::string& database)
{
    std::string file =
        std::string(kOlderMagic) + olderInt32Bytes(static_cast<std::uint32_t>(version));
    if (version == host::kPlainDataBaseFileVersion) {
        return file + database;
    }
    const std::vector<uchar> blocks = host::FrameInChecksummedBlocks(
        std::vector<uchar>(database.begin(), database.end()), host::BlockPlaceKind::kUnplaced);
    return file + std::string(blocks.begin(), blocks.end());
}

// A host whose databases hold a workspace with a note (a persistent string), written in the
// older format versions.
class OlderDataBaseFileTest : public ::testing::Test {
protected:
    OlderDataBaseFileTest() : mHost(host::TestHostOptions().LinkPlugIn(GetSessionTestPlugIn())) {}

    void SetUp() override { ASSERT_TRUE(mHost.Start()); }

    // The database bytes of a workspace whose note is "spring", as version 1 stores them.
    std::string GoodDataBase()
    {
        IDataBase db(*GetObjectModelInstance(), "test");
        InterfacePtr<ITestNote> note(CreateObject2<ITestNote>(&db, kDocWorkspaceBoss));
        note->SetText("spring");
        db.SetRootUID(::GetUID(note.get()));
        const std::string path = mHost.PathOf("plain.db");
        std::string error;
        EXPECT_EQ(
            host::WriteDataBaseFile(db, path, kOlderMagic, error, host::kPlainDataBaseFileVersion),
            kSuccess)
            << error;
        return readOlderFile(path).substr(kOlderMagic.size() + 4);
    }

    // Reads `bytes` as a file; the error (empty when it opened) and the note read.
    std::string Read(const std::string& name, const std::string& bytes, std::string& note)
    {
        const std::string path = mHost.PathOf(name);
        writeOlderFile(path, bytes);
        IDataBase db(*GetObjectModelInstance(), "read");
        std::string error;
        if (host::ReadDataBaseFile(db, path, kOlderMagic, error) != kSuccess) {
            EXPECT_NE(error.find("\"" + path + "\""), std::string::npos) << error;
            return error.empty() ? "refused without a reason" : error;
        }
        InterfacePtr<ITestNote> read(&db, db.GetRootUID(), UseDefaultIID());
        note = read ? read->GetText() : "no note";
        return std::string();
    }

    TestHost mHost;
};

TEST_F(OlderDataBaseFileTest, AnOlderFileOpensWithAWarningNamingIt)
{
    const std::string database = GoodDataBase();
    for (const int32 version :
         {host::kPlainDataBaseFileVersion, host::kChecksummedDataBaseFileVersion}) {
        SCOPED_TRACE(version);
        const std::size_t problemsBefore = mHost.GetHost().GetProblems().size();
        std::string note;
        const std::string name = "version-" + std::to_string(version) + ".db";
        EXPECT_EQ(Read(name, olderFile(version, database), note), "");
        EXPECT_EQ(note, "spring");
        const std::vector<std::string>& problems = mHost.GetHost().GetProblems();
        ASSERT_EQ(problems.size(), problemsBefore + 1);
        EXPECT_EQ(problems.back(), host::DescribeOlderDataBaseFile(mHost.PathOf(name), version));
        EXPECT_EQ(problems.back().rfind("\"" + mHost.PathOf(name) +
                                            "\" is of the older format "
                                            "version " +
                                            std::to_string(version) + ": its blocks carry ",
                                        0),
                  0u);
        EXPECT_NE(problems.back().find("saving it writes format version 3"), std::string::npos);
    }
}

TEST_F(OlderDataBaseFileTest, ACurrentFileOpensWithoutTheWarning)
{
    IDataBase db(*GetObjectModelInstance(), "test");
    InterfacePtr<ITestNote> note(CreateObject2<ITestNote>(&db, kDocWorkspaceBoss));
    db.SetRootUID(::GetUID(note.get()));
    const std::string path = mHost.PathOf("current.db");
    std::string error;
    ASSERT_EQ(host::WriteDataBaseFile(db, path, kOlderMagic, error), kSuccess) << error;
    const std::size_t problemsBefore = mHost.GetHost().GetProblems().size();
    IDataBase read(*GetObjectModelInstance(), "read");
    ASSERT_EQ(host::ReadDataBaseFile(read, path, kOlderMagic, error), kSuccess) << error;
    EXPECT_EQ(mHost.GetHost().GetProblems().size(), problemsBefore);
}

// The database's bytes: next object number, root, owner, object count (16 bytes), then each
// object: its number, class and block length (12 bytes), and in its block the part count and
// each part's interface, implementation and length (12 bytes) before its bytes.
static constexpr std::size_t kObjectCountAt = 12;
static constexpr std::size_t kFirstObjectAt = 16;
static constexpr std::size_t kFirstBlockLengthAt = kFirstObjectAt + 8;
static constexpr std::size_t kFirstPartCountAt = kFirstObjectAt + 12;
static constexpr std::size_t kFirstPartLengthAt = kFirstPartCountAt + 4 + 8;

static std::string olderWithInt32At(std::string bytes, std::size_t at, std::uint32_t value)
{
    bytes.replace(at, 4, olderInt32Bytes(value));
    return bytes;
}

static std::uint32_t olderInt32At(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

TEST_F(OlderDataBaseFileTest, AnOlderFileOutOfItsLayoutIsRefusedWithTheReason)
{
    const std::string good = GoodDataBase();
    const std::uint32_t nextUID = olderInt32At(good, 0);
    const std::uint32_t blockLength = olderInt32At(good, kFirstBlockLengthAt);
    const std::uint32_t partLength = olderInt32At(good, kFirstPartLengthAt);
    // The first object's block, one byte longer: its length and the bytes after it agree.
    std::string longerBlock = olderWithInt32At(good, kFirstBlockLengthAt, blockLength + 1);
    longerBlock.insert(kFirstPartCountAt + blockLength, 1, 'x');
    struct Row {
        const char* name;
        std::string database;
        const char* reason;
    };
    const Row rows[] = {
        {"cut in its head", good.substr(0, 10), "the database is truncated in its head"},
        {"cut in an object", good.substr(0, kFirstObjectAt + 6), "object count 1 is more than"},
        {"cut in a block", good.substr(0, kFirstPartLengthAt + 2), "runs past the end of"},
        {"next object number 0", olderWithInt32At(good, 0, 0), "next object number is 0"},
        {"root past the next object number", olderWithInt32At(good, 4, nextUID),
         "root object number"},
        {"object count too large", olderWithInt32At(good, kObjectCountAt, 0x10000000),
         "object count 268435456 is more than"},
        {"object count negative", olderWithInt32At(good, kObjectCountAt, 0xFFFFFFFF),
         "object count 4294967295 is more than"},
        {"object number 0", olderWithInt32At(good, kFirstObjectAt, 0), "its object number is not"},
        {"object number past the next", olderWithInt32At(good, kFirstObjectAt, nextUID + 5),
         "its object number is not"},
        {"block past the end", olderWithInt32At(good, kFirstBlockLengthAt, 0x7FFFFFFF),
         "runs past the end of the database"},
        {"block too short for its part count", olderWithInt32At(good, kFirstBlockLengthAt, 2),
         "too short to hold its part count"},
        {"part count too large", olderWithInt32At(good, kFirstPartCountAt, 1000),
         "its part count 1000 is more than"},
        {"part past its block", olderWithInt32At(good, kFirstPartLengthAt, partLength + 1000),
         "more than the"},
        {"bytes after the last part", longerBlock, "1 bytes follow its last part"},
        {"bytes after the database", good + "x", "unexpected data after the database"},
    };
    for (const int32 version :
         {host::kPlainDataBaseFileVersion, host::kChecksummedDataBaseFileVersion}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + ", version " + std::to_string(version));
            std::string note;
            const std::string error = Read("damaged.db", olderFile(version, row.database), note);
            EXPECT_NE(error.find(row.reason), std::string::npos) << error;
        }
    }
}

// Every version-1 file cut short is refused, whatever the place of the cut.
TEST_F(OlderDataBaseFileTest, EveryTruncatedOlderFileIsRefused)
{
    const std::string file = olderFile(host::kPlainDataBaseFileVersion, GoodDataBase());
    for (std::size_t size = 0; size < file.size(); ++size) {
        SCOPED_TRACE(size);
        std::string note;
        EXPECT_NE(Read("cut.db", file.substr(0, size), note), "");
    }
}
