/*
 * Covers reading database files written in the older format versions. A file is the magic text and
 * four version bytes, then either the raw database bytes for the plain version or those bytes
 * framed in checksummed blocks for the other. The fixture starts a TestHost with the session
 * plug-in and builds a workspace whose note reads "spring". Its Read helper writes the bytes to a
 * file, opens it with ReadDataBaseFile, and returns the error or an empty string along with the
 * note. Tests check that an older file opens with one problem naming it, that a current file
 * raises none, and that damaged or truncated older files are refused with a reason.
 */
#include "host/core/database/OlderDataBaseFile.h"

#include "host/core/database/DataBaseFile.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDRef.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/streams/ChecksummedBlocks.h"
#include "host/testkit/TestHost.h"
#include "tests/host/core/database/OlderLayoutDamage.h"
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
    // Reads the whole file as bytes; a file that cannot be opened yields an empty string.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

static void writeOlderFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file of `version` 1 or 2 holding `database` (the bytes IDataBase::Write lays out).
static std::string olderFile(int32 version, const std::string& database)
{
    std::string file =
        std::string(kOlderMagic) + olderlayout::Int32Bytes(static_cast<std::uint32_t>(version));
    // The plain version stores the database bytes directly after the header; any other version
    // frames them in checksummed blocks.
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
        // Strips the magic and the four version bytes, keeping only the database bytes so that
        // olderFile can wrap them again in either version.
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
            // Every refusal must name the file's path in quotes.
            EXPECT_NE(error.find("\"" + path + "\""), std::string::npos) << error;
            // An empty error becomes a message, so a refusal never reads as the empty string
            // callers treat as success.
            return error.empty() ? "refused without a reason" : error;
        }
        InterfacePtr<ITestNote> read(&db, db.GetRootUID(), UseDefaultIID());
        // "no note" marks a root object that does not answer ITestNote.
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
        // Counting the problems first lets the test demand exactly one new problem for each
        // version.
        const std::size_t problemsBefore = mHost.GetHost().GetProblems().size();
        std::string note;
        const std::string name = "version-" + std::to_string(version) + ".db";
        EXPECT_EQ(Read(name, olderFile(version, database), note), "");
        EXPECT_EQ(note, "spring");
        const std::vector<std::string>& problems = mHost.GetHost().GetProblems();
        ASSERT_EQ(problems.size(), problemsBefore + 1);
        EXPECT_EQ(problems.back(), host::DescribeOlderDataBaseFile(mHost.PathOf(name), version));
        // rfind at position 0 checks a prefix: the warning must begin with the quoted path and the
        // version number.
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
    // A file in the current version opens without adding any problem.
    EXPECT_EQ(mHost.GetHost().GetProblems().size(), problemsBefore);
}

// Each row of damage to the layout, in both older versions: refused, naming the byte.
TEST_F(OlderDataBaseFileTest, AnOlderFileOutOfItsLayoutIsRefusedWithTheReason)
{
    const std::string good = GoodDataBase();
    // The damage rows assume the stored object count is 1, so that precondition is checked before
    // any row runs.
    ASSERT_EQ(olderlayout::Int32At(good, olderlayout::kObjectCountAt), 1u);
    for (const int32 version :
         {host::kPlainDataBaseFileVersion, host::kChecksummedDataBaseFileVersion}) {
        for (const olderlayout::DamageRow& row : olderlayout::DamageRows(good)) {
            SCOPED_TRACE(row.mName + ", version " + std::to_string(version));
            std::string note;
            // Each damaged database is wrapped in both versions, and the error must give both the
            // row's reason and the naming of the damaged byte.
            const std::string error = Read("damaged.db", olderFile(version, row.mDataBase), note);
            EXPECT_NE(error.find(row.mReason), std::string::npos) << error;
            EXPECT_NE(error.find(olderlayout::NamingByte(row.mByte)), std::string::npos) << error;
        }
    }
}

// Every version-1 file cut short is refused, whatever the place of the cut.
TEST_F(OlderDataBaseFileTest, EveryTruncatedOlderFileIsRefused)
{
    const std::string file = olderFile(host::kPlainDataBaseFileVersion, GoodDataBase());
    // Every strict prefix is tried, from the empty file through the header alone to one byte
    // short.
    for (std::size_t size = 0; size < file.size(); ++size) {
        SCOPED_TRACE(size);
        std::string note;
        EXPECT_NE(Read("cut.db", file.substr(0, size), note), "");
    }
}
