/*
 * Tests MemoryStream, a byte-buffer stream that writes and reads through the same Xfer calls.
 * Sample's ReadWrite runs on a writer, then on a reader built from the writer's taken bytes, so
 * one function defines the format in both directions. Other tests pin down the byte layout and
 * behavior on reading past the end. They also cover readers over borrowed bytes, in-place block
 * reads, overwriting a length placeholder, and refusing bad string lengths.
 */
#include "host/core/streams/MemoryStream.h"

#include <gtest/gtest.h>

#include <limits>

// Every transfer of one read/write function, used in both directions.
struct Sample {
    bool16 flag = kFalse;
    int16 small = 0;
    int32 number = 0;
    uint32 unsignedNumber = 0;
    int64 large = 0;
    PMReal real = 0.0;
    ClassID classID;
    UID uid;
    std::string text;

    void ReadWrite(IPMStream& stream)
    {
        stream.XferBool(flag);
        stream.XferInt16(small);
        stream.XferInt32(number);
        // The unsigned field also goes through XferInt32, so it must come back unchanged.
        stream.XferInt32(unsignedNumber);
        stream.XferInt64(large);
        stream.XferReal(real);
        stream.XferID(classID);
        stream.XferID(uid);
        stream.XferString(text);
    }
};

TEST(MemoryStream, ReadsBackWhatTheSameFunctionWrote)
{
    Sample written;
    written.flag = kTrue;
    written.small = -2;
    written.number = std::numeric_limits<int32>::min();
    // Above the int32 maximum, so a signed mix-up in the unsigned transfer would show.
    written.unsignedNumber = 0xFFFFFFFE;
    // Needs more than 32 bits, so a truncated 64-bit transfer would show.
    written.large = -(int64{1} << 40);
    written.real = -0.1;
    written.classID = ClassID{0x3B7C28};
    written.uid = UID{42};
    // Multi-byte UTF-8 and a newline check that the string's bytes are copied as they are.
    written.text = "Grüße\n";
    host::MemoryStream writer = host::MemoryStream::Writer();
    EXPECT_TRUE(writer.IsWriting());
    written.ReadWrite(writer);

    host::MemoryStream reader = host::MemoryStream::Reader(writer.TakeBytes());
    EXPECT_TRUE(reader.IsReading());
    Sample read;
    read.ReadWrite(reader);
    EXPECT_FALSE(reader.IsBad());
    // Reading used up every written byte, with nothing left over.
    EXPECT_EQ(reader.Available(), 0u);
    EXPECT_EQ(read.flag, kTrue);
    EXPECT_EQ(read.small, -2);
    EXPECT_EQ(read.number, written.number);
    EXPECT_EQ(read.unsignedNumber, written.unsignedNumber);
    EXPECT_EQ(read.large, written.large);
    EXPECT_EQ(read.real, written.real);
    EXPECT_EQ(read.classID, written.classID);
    EXPECT_EQ(read.uid, written.uid);
    EXPECT_EQ(read.text, written.text);
}

TEST(MemoryStream, WritesLittleEndianWithLengthPrefixes)
{
    host::MemoryStream writer = host::MemoryStream::Writer();
    int32 number = 0x01020304;
    bool16 flag = kTrue;
    std::string text = "ab";
    writer.XferInt32(number);
    writer.XferBool(flag);
    writer.XferString(text);
    // 0x01020304 becomes 4, 3, 2, 1; kTrue becomes the two bytes 1, 0; "ab" becomes the length 2
    // as four bytes, then 'a', 'b'.
    const std::vector<uchar> expected = {4, 3, 2, 1, 1, 0, 2, 0, 0, 0, 'a', 'b'};
    EXPECT_EQ(writer.Bytes(), expected);
}

TEST(MemoryStream, ReadingPastTheEndMarksItBadAndGivesZeros)
{
    // Two bytes, fewer than the four an int32 needs.
    host::MemoryStream reader = host::MemoryStream::Reader({7, 0});
    int32 number = 99;
    reader.XferInt32(number);
    EXPECT_TRUE(reader.IsBad());
    // A failed read sets the target to 0 instead of leaving 99.
    EXPECT_EQ(number, 0);
    int16 small = 5;
    reader.XferInt16(small);
    // Gives 0, not the 7 that the two bytes would make, once the stream has gone bad.
    EXPECT_EQ(small, 0);
}

TEST(MemoryStream, AReaderOfKeptBytesReadsThemWhereTheyAre)
{
    const std::vector<uchar> kept = {4, 3, 2, 1, 9};
    // Only the first 4 of the 5 bytes are given to the reader, and they are not copied.
    host::MemoryStream reader = host::MemoryStream::ReaderOf(kept.data(), 4);
    // The moved-to reader keeps the borrowed range and its position.
    host::MemoryStream moved = std::move(reader);
    int32 number = 0;
    moved.XferInt32(number);
    EXPECT_EQ(number, 0x01020304);
    EXPECT_EQ(moved.Available(), 0u);
    // The fifth byte lies outside what it was given.
    uchar past = 7;
    moved.XferByte(&past, 1);
    EXPECT_TRUE(moved.IsBad());
    EXPECT_EQ(past, 0);
    // A null pointer with a non-zero size gives a reader with nothing to read.
    EXPECT_EQ(host::MemoryStream::ReaderOf(nullptr, 3).Available(), 0u);

    // Blocks read in place, up to what is left.
    host::MemoryStream blocks = host::MemoryStream::ReaderOf(kept.data(), kept.size());
    // Each call returns a pointer into `kept` itself and moves past the block.
    EXPECT_EQ(blocks.ReadInPlace(2), kept.data());
    EXPECT_EQ(blocks.ReadInPlace(3), kept.data() + 2);
    // After 2 + 3 = 5 bytes nothing is left, so asking for 1 gives null and marks the stream bad.
    EXPECT_EQ(blocks.ReadInPlace(1), nullptr);
    EXPECT_TRUE(blocks.IsBad());
}

TEST(MemoryStream, AWriterFillsInALengthWrittenBeforeItsBlock)
{
    host::MemoryStream writer = host::MemoryStream::Writer();
    int32 placeholder = 0;
    writer.XferInt32(placeholder);
    std::string text = "ab";
    writer.XferString(text);
    // Writes the four bytes at offset 0 in place, over the placeholder.
    writer.OverwriteInt32At(0, 0x01020304);
    // Past the end: nothing changes.
    writer.OverwriteInt32At(7, 9);
    const std::vector<uchar> expected = {4, 3, 2, 1, 2, 0, 0, 0, 'a', 'b'};
    EXPECT_EQ(writer.Bytes(), expected);
}

TEST(MemoryStream, RefusesAStringLongerThanTheRest)
{
    struct Row {
        const char* name;
        std::vector<uchar> bytes;
    };
    // 5 is more than the 2 bytes left; 0xFFFFFFFF reads as -1; 0x7FFFFFFF is the largest int32,
    // with no bytes after it.
    const Row rows[] = {
        {"length beyond the end", {5, 0, 0, 0, 'a', 'b'}},
        {"negative length", {0xFF, 0xFF, 0xFF, 0xFF, 'a'}},
        {"huge length", {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host::MemoryStream reader = host::MemoryStream::Reader(row.bytes);
        std::string text = "old";
        reader.XferString(text);
        EXPECT_TRUE(reader.IsBad());
        // A refused string is cleared rather than left as "old".
        EXPECT_EQ(text, "");
    }
}
