/*
 * Tests that write a database to a file with WriteDataBaseFile and read it back with
 * ReadDataBaseFile. A file starts with the kMagic name and a 4-byte version, followed for the
 * checksummed versions by a block count and framed blocks, each a 4-byte length, its data and a
 * 4-byte checksum. Tests change, cut, extend, reorder or replace a file written by the code
 * itself. They expect a failed read that quotes the path and gives a problem kind telling damage
 * from a path that cannot be read. Others check that versions 1 and 2 still read, that a huge file
 * is refused by its size, that the file equals the framed body, and that a failed or interrupted
 * write leaves nothing behind.
 */
#include "host/core/database/DataBaseFile.h"

#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDRef.h"
#include "host/core/files/SavingFiles.h"
#include "host/core/files/WholeFile.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/session/ISession.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/streams/ChecksummedBlocks.h"
#include "host/core/streams/MemoryStream.h"
#include "host/testkit/ReadCost.h"
#include "host/testkit/TestHost.h"
#include "tests/host/core/files/InterruptedChild.h"
#include "tests/host/testkit/ITestNote.h"
#include "tests/host/testkit/SessionTestPlugIn.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

using host::TestHost;

// Given to both writing and reading. The version's 4 bytes follow it directly, so the offsets
// below count from kMagic.size(); its 13 characters put the block count at byte 17 and the first
// block at 21.
static constexpr std::string_view kMagic = "test database";

// A missing file yields an empty string, since the stream then gives no bytes.
static std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

static void writeFile(const std::string& path, const std::string& bytes)
{
    // Creates or truncates the file; a failure to write goes unreported.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A host whose databases hold documents' workspaces with a note (a persistent string).
class DataBaseFileTest : public ::testing::Test {
protected:
    // Links the session test plug-in, whose kDocWorkspaceBoss carries the ITestNote the databases
    // store.
    DataBaseFileTest() : mHost(host::TestHostOptions().LinkPlugIn(GetSessionTestPlugIn())) {}

    // The host must be started before any test makes objects through the object model.
    void SetUp() override { ASSERT_TRUE(mHost.Start()); }

    // A database with one workspace (its root) whose note is `text`.
    std::unique_ptr<IDataBase> MakeDataBase(const std::string& text)
    {
        auto db = std::make_unique<IDataBase>(*GetObjectModelInstance(), "test");
        InterfacePtr<ITestNote> note(CreateObject2<ITestNote>(db.get(), kDocWorkspaceBoss));
        note->SetText(text);
        // The note's workspace becomes the root, where NoteOf looks for it after a read.
        db->SetRootUID(::GetUID(note.get()));
        return db;
    }
    static std::string NoteOf(IDataBase& db)
    {
        InterfacePtr<ITestNote> note(&db, db.GetRootUID(), UseDefaultIID());
        // "no note" stands for a root without ITestNote, so a failed comparison still prints a
        // value.
        return note ? note->GetText() : "no note";
    }

    TestHost mHost;
};

TEST_F(DataBaseFileTest, ReadsBackWhatItWrote)
{
    const std::string path = mHost.PathOf("a.db");
    std::string error;
    ASSERT_EQ(host::WriteDataBaseFile(*MakeDataBase("spring"), path, kMagic, error), kSuccess)
        << error;
    IDataBase read(*GetObjectModelInstance(), "read");
    ASSERT_EQ(host::ReadDataBaseFile(read, path, kMagic, error), kSuccess) << error;
    EXPECT_EQ(NoteOf(read), "spring");
    // A database just read is not marked modified.
    EXPECT_FALSE(read.IsModified());
}

TEST_F(DataBaseFileTest, RefusesFilesItDidNotWriteAndNamesThem)
{
    const std::string good = mHost.PathOf("good.db");
    std::string error;
    ASSERT_EQ(host::WriteDataBaseFile(*MakeDataBase("spring"), good, kMagic, error), kSuccess);
    const std::string bytes = readFile(good);
    std::string otherVersion = bytes;
    // The byte right after the name is the version's low byte, as the expected "\x01\0\0\0" below
    // shows; setting it to 4 gives an unsupported version.
    otherVersion[kMagic.size()] = 4;
    // The block count follows the header, then the first block's length, its data and its
    // checksum.
    const std::size_t firstBlock = kMagic.size() + 4 + 4;
    std::string changedData = bytes;
    // Skips the 4-byte length into the data: with the 13-byte name, 21 + 4 + 2 = byte 27. One
    // flipped bit breaks that block's checksum.
    changedData[firstBlock + 4 + 2] ^= 0x10;
    std::string longBlock = bytes;
    // Sets the third byte of the first block's length, making the length far larger than a block
    // can be.
    longBlock[firstBlock + 2] = 0x7F;

    struct Row {
        const char* name;
        std::string content;  // none: the file is missing
        bool exists;
        std::string message;
    };
    const Row rows[] = {
        {"missing", "", false, "cannot read"},
        {"empty", "", true, "is not a test database file"},
        {"another kind", "another kind of file entirely", true, "is not a test database file"},
        {"another version", otherVersion, true, "format version 4 is not supported"},
        {"a changed byte", changedData, true,
         "block 1 (from byte " + std::to_string(firstBlock) +
             ") is damaged: its checksum does not match"},
        {"a block longer than blocks are", longBlock, true, "is more than a block holds"},
        {"cut inside the version", bytes.substr(0, kMagic.size() + 2), true,
         "is truncated: its format version is missing"},
        {"truncated", bytes.substr(0, bytes.size() - 3), true, "truncated"},
        {"trailing bytes", bytes + "x", true, "unexpected data after the database"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row has its own file, named after the row, so the "missing" file never exists.
        const std::string path = mHost.PathOf(std::string(row.name) + ".db");
        if (row.exists) {
            writeFile(path, row.content);
        }
        IDataBase db(*GetObjectModelInstance(), "read");
        // Cleared so that each row's message is searched alone.
        error.clear();
        EXPECT_EQ(host::ReadDataBaseFile(db, path, kMagic, error), kFailure);
        // Every message quotes the path.
        EXPECT_NE(error.find("\"" + path + "\""), std::string::npos) << error;
        EXPECT_NE(error.find(row.message), std::string::npos) << error;
    }
}

TEST_F(DataBaseFileTest, ProblemsReadingItsObjectsNameTheFile)
{
    const std::string path = mHost.PathOf("long-note.db");
    std::string error;
    // A file of the format without checksums, where a changed byte reaches the objects.
    ASSERT_EQ(host::WriteDataBaseFile(*MakeDataBase("spring"), path, kMagic, error,
                                      host::kPlainDataBaseFileVersion),
              kSuccess);
    // The note's own length says one byte more than its stored block holds.
    std::string bytes = readFile(path);
    const std::size_t text = bytes.find("spring");
    ASSERT_NE(text, std::string::npos);
    // The 4 bytes before the text are read as its length; 7 is one more than the 6 bytes of
    // "spring".
    bytes[text - 4] = 7;
    writeFile(path, bytes);

    // Counts the problems already kept, so that only this read's problems are checked.
    const std::size_t problemsBefore = mHost.GetHost().GetProblems().size();
    IDataBase db(*GetObjectModelInstance(), "read");
    // The read still succeeds; the object's problem is reported to the host, not returned.
    ASSERT_EQ(host::ReadDataBaseFile(db, path, kMagic, error), kSuccess) << error;
    // The object's problem, then the warning that the file is of an older version.
    const std::vector<std::string>& problems = mHost.GetHost().GetProblems();
    ASSERT_EQ(problems.size(), problemsBefore + 2);
    const std::string& problem = problems[problemsBefore];
    // rfind at 0 checks that the problem starts with the path, the database's name and the
    // object's UID.
    EXPECT_EQ(problem.rfind("\"" + path + "\": database \"read\", UID(1) of ", 0), 0u) << problem;
    EXPECT_NE(problem.find("read past the end of its 10-byte block"), std::string::npos) << problem;
    EXPECT_EQ(problems.back().rfind("\"" + path + "\" is of the older format version 1", 0), 0u)
        << problems.back();
}

TEST_F(DataBaseFileTest, FilesWrittenBeforeChecksumsStillRead)
{
    const std::string path = mHost.PathOf("old.db");
    std::string error;
    ASSERT_EQ(host::WriteDataBaseFile(*MakeDataBase("autumn"), path, kMagic, error,
                                      host::kPlainDataBaseFileVersion),
              kSuccess)
        << error;
    // Version 1, stored as 4 little-endian bytes right after the name.
    EXPECT_EQ(readFile(path).substr(kMagic.size(), 4), std::string("\x01\0\0\0", 4));
    IDataBase read(*GetObjectModelInstance(), "read");
    ASSERT_EQ(host::ReadDataBaseFile(read, path, kMagic, error), kSuccess) << error;
    EXPECT_EQ(NoteOf(read), "autumn");
}

TEST_F(DataBaseFileTest, FilesWrittenBeforeBlocksWereBoundToTheirPlaceStillRead)
{
    const std::string path = mHost.PathOf("version-2.db");
    // Two whole blocks and 5 bytes more, so the body spans at least three blocks.
    const std::string text(2 * host::kChecksummedBlockBytes + 5, 'v');
    std::string error;
    ASSERT_EQ(host::WriteDataBaseFile(*MakeDataBase(text), path, kMagic, error,
                                      host::kChecksummedDataBaseFileVersion),
              kSuccess)
        << error;
    // Version 2: checksummed blocks that are not bound to their place.
    EXPECT_EQ(readFile(path).substr(kMagic.size(), 4), std::string("\x02\0\0\0", 4));
    IDataBase read(*GetObjectModelInstance(), "read");
    ASSERT_EQ(host::ReadDataBaseFile(read, path, kMagic, error), kSuccess) << error;
    EXPECT_EQ(NoteOf(read), text);
}

// A file whose database is followed by more bytes is refused and named: after the blocks, after
// a file without checksums, and inside blocks whose checksums are right, where only the end of
// the database tells.
TEST_F(DataBaseFileTest, BytesAfterTheDatabaseAreRefusedWhereverTheyAre)
{
    const std::unique_ptr<IDataBase> written = MakeDataBase("winter");
    const std::string whole = mHost.PathOf("whole.db");
    const std::string plain = mHost.PathOf("plain.db");
    std::string error;
    ASSERT_EQ(host::WriteDataBaseFile(*written, whole, kMagic, error), kSuccess) << error;
    ASSERT_EQ(
        host::WriteDataBaseFile(*written, plain, kMagic, error, host::kPlainDataBaseFileVersion),
        kSuccess)
        << error;
    host::MemoryStream database = host::MemoryStream::Writer();
    written->Write(database);
    std::vector<uchar> longer = database.Bytes();
    longer.push_back('x');
    // The body with one extra byte, framed with correct checksums: no checksum is wrong, so only
    // the end of the database shows the surplus.
    const std::vector<uchar> framed = host::FrameInChecksummedBlocks(longer);
    // The header of the file as written: its name of the format and its version.
    const std::string header = readFile(whole).substr(0, kMagic.size() + 4);
    const struct {
        const char* name;
        std::string content;
    } rows[] = {
        {"after the blocks", readFile(whole) + "x"},
        {"after a file without checksums", readFile(plain) + "x"},
        {"inside the blocks", header + std::string(framed.begin(), framed.end())},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = mHost.PathOf(std::string(row.name) + ".db");
        writeFile(path, row.content);
        IDataBase read(*GetObjectModelInstance(), "read");
        error.clear();
        EXPECT_EQ(host::ReadDataBaseFile(read, path, kMagic, error), kFailure);
        EXPECT_NE(error.find("\"" + path + "\""), std::string::npos) << error;
        EXPECT_NE(error.find("unexpected data after the database"), std::string::npos) << error;
    }
}

// The file's bytes cut into its header, block count and framed blocks (end block last).
struct FramedFile {
    std::string mHead;
    std::vector<std::string> mBlocks;

    explicit FramedFile(const std::string& bytes)
    {
        // Frames start after the name, the version and the block count.
        std::size_t at = kMagic.size() + 4 + 4;
        mHead = bytes.substr(0, at);
        while (at < bytes.size()) {
            // Only the length's low two bytes are read; the upper two are taken as zero.
            const std::size_t length = static_cast<unsigned char>(bytes[at]) |
                                       (static_cast<unsigned char>(bytes[at + 1]) << 8);
            mBlocks.push_back(bytes.substr(at, 4 + length + 4));
            // A frame is its 4-byte length, its data and a 4-byte checksum: a length of 100 puts
            // the next frame 108 bytes on.
            at += 4 + length + 4;
        }
    }
    // Puts the header back in front of any order of frames, so that whole blocks can be
    // rearranged.
    std::string Join(const std::vector<std::string>& blocks) const
    {
        std::string bytes = mHead;
        for (const std::string& block : blocks) {
            bytes += block;
        }
        return bytes;
    }
};

TEST_F(DataBaseFileTest, EverySwapDropAndRepeatOfWholeBlocksIsRefused)
{
    const std::string path = mHost.PathOf("blocks.db");
    // Blocks of different text, so that no two are alike.
    std::string text;
    // Five blocks of one letter each, a to e, so that no two frames are equal.
    for (char letter = 'a'; letter < 'f'; ++letter) {
        text += std::string(host::kChecksummedBlockBytes, letter);
    }
    std::string error;
    ASSERT_EQ(host::WriteDataBaseFile(*MakeDataBase(text), path, kMagic, error), kSuccess);
    const FramedFile file(readFile(path));
    ASSERT_GE(file.mBlocks.size(), 6u);  // five blocks of text, part of a sixth, the end block
    // Cutting and joining must give the file back unchanged, or the changes below would not be
    // whole-block changes.
    ASSERT_EQ(file.Join(file.mBlocks), readFile(path));

    std::vector<std::pair<std::string, std::string>> changes;
    const std::size_t count = file.mBlocks.size();
    // Each block is swapped with every later one, dropped and repeated: with 6 blocks that makes
    // 15 swaps, 6 drops and 6 repeats, 27 files.
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            std::vector<std::string> swapped = file.mBlocks;
            std::swap(swapped[i], swapped[j]);
            changes.emplace_back("swap " + std::to_string(i) + " " + std::to_string(j),
                                 file.Join(swapped));
        }
        std::vector<std::string> dropped = file.mBlocks;
        dropped.erase(dropped.begin() + static_cast<std::ptrdiff_t>(i));
        changes.emplace_back("drop " + std::to_string(i), file.Join(dropped));
        std::vector<std::string> repeated = file.mBlocks;
        repeated.insert(repeated.begin() + static_cast<std::ptrdiff_t>(i), file.mBlocks[i]);
        changes.emplace_back("repeat " + std::to_string(i), file.Join(repeated));
    }
    for (const auto& [name, bytes] : changes) {
        SCOPED_TRACE(name);
        writeFile(path, bytes);
        IDataBase db(*GetObjectModelInstance(), "read");
        host::DataBaseFileProblemKind problem = host::DataBaseFileProblemKind::kNone;
        // Every change must fail as damage, even when each frame's own checksum is right.
        EXPECT_EQ(host::ReadDataBaseFile(db, path, kMagic, error, problem), kFailure);
        EXPECT_EQ(problem, host::DataBaseFileProblemKind::kDamaged);
        EXPECT_EQ(error.rfind("\"" + path + "\": ", 0), 0u) << error;
    }
}

TEST_F(DataBaseFileTest, AFileTooLargeIsRefusedByItsSizeUnread)
{
    std::string error;
    const std::string path = mHost.PathOf("huge.db");
    ASSERT_EQ(host::WriteDataBaseFile(*MakeDataBase("spring"), path, kMagic, error), kSuccess);
    // The header of a file of ours, then 4 GB.
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(host::kFourGigabytes)), 0);
    IDataBase db(*GetObjectModelInstance(), "read");
    host::DataBaseFileProblemKind problem = host::DataBaseFileProblemKind::kNone;
    ErrorCode read = kSuccess;
    // Measures the bytes read and the peak memory growth during the read.
    const host::ReadCost cost = host::MeasureReadCost(
        [&] { read = host::ReadDataBaseFile(db, path, kMagic, error, problem); });
    EXPECT_EQ(read, kFailure);
    EXPECT_EQ(error,
              host::DescribeTooLarge(path, host::kFourGigabytes, host::kMaxDataBaseFileBytes));
    EXPECT_EQ(problem, host::DataBaseFileProblemKind::kDamaged);
    // The refusal must come from the size, before the content is read.
    EXPECT_LT(cost.mBytesRead, host::kReadAtMostForARefusal);
    // 100 << 20 is 100 MiB, far below the file's size.
    EXPECT_LT(cost.mPeakGrowthBytes, 100u << 20);
}

TEST_F(DataBaseFileTest, ALargeDatabaseSpansBlocksAndReadsBack)
{
    const std::string path = mHost.PathOf("large.db");
    const std::string text(3 * host::kChecksummedBlockBytes + 17, 'x');
    std::string error;
    ASSERT_EQ(host::WriteDataBaseFile(*MakeDataBase(text), path, kMagic, error), kSuccess);
    IDataBase read(*GetObjectModelInstance(), "read");
    ASSERT_EQ(host::ReadDataBaseFile(read, path, kMagic, error), kSuccess) << error;
    EXPECT_EQ(NoteOf(read), text);

    // A byte changed in the third block names that block.
    std::string bytes = readFile(path);
    // The third frame starts after the header, the count and two full frames, each with 8 bytes of
    // length and checksum.
    const std::size_t third = kMagic.size() + 4 + 4 + 2 * (host::kChecksummedBlockBytes + 8);
    // Byte 100 of the frame lies inside its data, past the 4-byte length.
    bytes[third + 100] ^= 0x01;
    writeFile(path, bytes);
    IDataBase damaged(*GetObjectModelInstance(), "damaged");
    EXPECT_EQ(host::ReadDataBaseFile(damaged, path, kMagic, error), kFailure);
    // Blocks are counted from 1, and the message gives the frame's first byte.
    EXPECT_EQ(error, "\"" + path + "\": block 3 (from byte " + std::to_string(third) +
                         ") is damaged: its checksum does not match");
}

// The body goes into the file a block at a time, as it is written: the file is byte for byte
// the whole body written first and framed then.
TEST_F(DataBaseFileTest, TheFileIsTheWholeBodyFramed)
{
    const struct {
        const char* name;
        std::size_t noteBytes;
        int32 version;
        host::BlockPlaceKind place;
    } rows[] = {
        {"a small database, placed blocks", 5, host::kDataBaseFileVersion,
         host::BlockPlaceKind::kPlaced},
        {"blocks and some, placed", 3 * host::kChecksummedBlockBytes + 17,
         host::kDataBaseFileVersion, host::BlockPlaceKind::kPlaced},
        {"blocks and some, each checked alone", 2 * host::kChecksummedBlockBytes + 3,
         host::kChecksummedDataBaseFileVersion, host::BlockPlaceKind::kUnplaced},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<IDataBase> db = MakeDataBase(std::string(row.noteBytes, 'n'));
        const std::string path = mHost.PathOf("framed.db");
        std::string error;
        ASSERT_EQ(host::WriteDataBaseFile(*db, path, kMagic, error, row.version), kSuccess)
            << error;
        // The whole body is written to memory on its own and framed afterwards; the file must
        // match this byte for byte.
        host::MemoryStream body = host::MemoryStream::Writer();
        db->Write(body);
        host::MemoryStream header = host::MemoryStream::Writer();
        std::string magic(kMagic);
        int32 version = row.version;
        // The header is built the same way the file begins: the name's bytes, then the version.
        header.XferByte(reinterpret_cast<uchar*>(magic.data()), magic.size());
        header.XferInt32(version);
        std::vector<uchar> expected = header.TakeBytes();
        // Framed with the row's kind of place, matching the version written.
        const std::vector<uchar> framed = host::FrameInChecksummedBlocks(body.Bytes(), row.place);
        expected.insert(expected.end(), framed.begin(), framed.end());
        EXPECT_EQ(readFile(path), std::string(expected.begin(), expected.end()));
    }
}

TEST_F(DataBaseFileTest, AFolderOrFifoInThePlaceOfTheFileIsRefusedWithAMessage)
{
    const std::string folder = mHost.PathOf("folder.db");
    std::filesystem::create_directory(folder);
    const std::string fifo = mHost.PathOf("fifo.db");
    // Mode 0600 lets the test itself read the FIFO.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {folder, fifo}) {
        SCOPED_TRACE(path);
        IDataBase db(*GetObjectModelInstance(), "read");
        std::string error;
        host::DataBaseFileProblemKind problem = host::DataBaseFileProblemKind::kNone;
        EXPECT_EQ(host::ReadDataBaseFile(db, path, kMagic, error, problem), kFailure);
        EXPECT_EQ(error.rfind("\"" + path + "\" is ", 0), 0u) << error;
        // Not damage: nothing is known of its content.
        EXPECT_EQ(problem, host::DataBaseFileProblemKind::kNotReadable);
    }
}

TEST_F(DataBaseFileTest, AFailedWriteLeavesTheFileAsItWas)
{
    // The target is a folder: the new bytes cannot replace it.
    const std::string path = mHost.PathOf("folder.db");
    std::filesystem::create_directory(path);
    // A file inside the folder shows whether the folder was touched.
    writeFile(path + "/inside", "kept");
    std::string error;
    EXPECT_EQ(host::WriteDataBaseFile(*MakeDataBase("spring"), path, kMagic, error), kFailure);
    // The message names the path it could not write.
    EXPECT_NE(error.find("cannot write \"" + path + "\""), std::string::npos) << error;
    EXPECT_EQ(readFile(path + "/inside"), "kept");
    // No half-written saving file stays beside the target.
    EXPECT_TRUE(host::ListSavingFilesOf(path).empty());
}

// A signal while a database is serialised, before its file exists, names the file as not
// saved (the handler does what the runner's does) and leaves nothing behind.
TEST_F(DataBaseFileTest, ASignalWhileTheContentIsMadeNamesTheFileNotSaved)
{
    const std::string path = mHost.PathOf("a.db");
    const std::string report = mHost.PathOf("said.txt");
    const std::unique_ptr<IDataBase> db = MakeDataBase(kInterruptsItsWriting);
    // The write runs in a child process; ending reports whether a signal ended it and what it
    // wrote to `report`.
    const hosttest::InterruptedEnding ending = hosttest::RunInterruptedChild(report, [&] {
        std::string error;
        (void)host::WriteDataBaseFile(*db, path, kMagic, error);
    });
    EXPECT_TRUE(ending.mKilledBySignal);
    EXPECT_EQ(ending.mSaid,
              "vlhost: \"" + path + "\" is not saved: interrupted while it was written\n");
    // Neither the file nor any saving file of it is left behind.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(host::ListSavingFilesOf(path).empty());
}
