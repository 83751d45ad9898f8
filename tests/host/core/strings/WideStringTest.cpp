/*
 * Checks WideString as a sequence of code points: length and indexing, searching, clamped edits,
 * ordering and appending. It also checks a stream format of one count and one 32-bit value per
 * code point, and conversion of C strings through the active environment's platform encoding. The
 * helper wide builds every value from UTF-8, so cases can be written as byte strings. With no
 * environment active, C strings are read as UTF-8, which the last check relies on once both scoped
 * environments have ended.
 */
#include "host/core/strings/WideString.h"

#include "host/core/streams/MemoryStream.h"
#include "host/core/strings/PMString.h"
#include "host/core/strings/StringEnvironment.h"
#include "host/core/strings/StringUtils.h"

#include <gtest/gtest.h>

namespace {

WideString wide(const char* utf8)
{
    return StringUtils::ConvertUTF8ToWideString(utf8);
}

TEST(WideString, LengthCountsCodePoints)
{
    EXPECT_EQ(wide("").Length(), 0);
    EXPECT_EQ(wide("abc").Length(), 3);
    EXPECT_EQ(wide("\xE6\x97\xA5\xE6\x9C\xAC").Length(), 2);
    // A four-byte character counts once, and operator[] indexes by code point, not by byte.
    EXPECT_EQ(wide("a\xF0\x9F\x98\x80").Length(), 2);
    EXPECT_EQ(wide("a\xF0\x9F\x98\x80")[1], U'\U0001F600');
}

TEST(WideString, FindsTextFromAPosition)
{
    struct Case {
        const char* name;
        const char* text;
        const char* needle;
        int32 from;
        int32 expected;
    };
    // The rows show that from is inclusive, a negative from reads as 0, and a from past the end
    // finds nothing. An empty needle matches at from when from equals the length.
    const Case cases[] = {
        {"at the start", "a-b-c", "-", 0, 1},
        {"after the first", "a-b-c", "-", 2, 3},
        {"at the position itself", "a-b-c", "-", 3, 3},
        {"none after", "a-b-c", "-", 4, -1},
        {"negative from reads as 0", "a-b-c", "a", -5, 0},
        {"past the end", "abc", "c", 9, -1},
        {"empty needle at the end", "abc", "", 3, 3},
        // Positions count code points, so a four-byte character counts once.
        {"after a four-byte character", "\xF0\x9F\x98\x80x\xF0\x9F\x98\x80x", "x", 2, 3},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(wide(row.text).IndexOf(wide(row.needle), row.from), row.expected);
    }
    // The char32_t overload searches for a single code point.
    EXPECT_EQ(wide("a(b").IndexOf(U'(', 0), 1);
}

TEST(WideString, EditsClampPositionsIntoTheText)
{
    struct Case {
        const char* name;
        int32 removeAt;
        int32 removeCount;
        int32 insertAt;
        const char* expected;
    };
    // Each row removes first, then inserts into the shortened text: for example, inside removes bc
    // from abcde, leaving ade, then inserts + at 1, giving a+de. Negative positions act as 0 and
    // positions past the end act as the end.
    const Case cases[] = {
        {"inside", 1, 2, 1, "a+de"},
        {"remove past the end", 3, 10, 0, "+abc"},
        {"negative positions", -3, 1, -1, "+bcde"},
        {"insert past the end", 0, 0, 99, "abcde+"},
        {"count zero removes nothing", 2, 0, 5, "abcde+"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        WideString text = wide("abcde");
        text.Remove(row.removeAt, row.removeCount);
        text.Insert(wide("+"), row.insertAt);
        EXPECT_EQ(text, wide(row.expected));
    }
    // Substring takes a start and a count, both clamped: (3, 9) keeps the last two code points,
    // and a start of -1 reads as 0, so (-1, 2) gives the first two.
    EXPECT_EQ(wide("abcde").Substring(3, 9), wide("de"));
    EXPECT_EQ(wide("abcde").Substring(-1, 2), wide("ab"));
}

TEST(WideString, ComparesByCodePoints)
{
    EXPECT_EQ(wide("abc").compare(wide("abc")), 0);
    EXPECT_LT(wide("ab").compare(wide("abc")), 0);
    // The first differing code point decides, so b sorts after the longer abc.
    EXPECT_GT(wide("b").compare(wide("abc")), 0);
    // Code point order: U+FF21 sorts before U+1F600, which UTF-16 code units (0xD83D, ...) would
    // put first.
    EXPECT_LT(wide("\xEF\xBC\xA1").compare(wide("\xF0\x9F\x98\x80")), 0);
    EXPECT_TRUE(wide("a") < wide("b"));
}

TEST(WideString, AppendsCodePointsAndTexts)
{
    WideString text;
    text.AppendUTF32TextChar(U'\U0001F600');
    text.Append(wide("ab"));
    text.Append(U'c');
    EXPECT_EQ(StringUtils::ConvertWideStringToUTF8(text), "\xF0\x9F\x98\x80"
                                                          "abc");
    // Converting a PMString gives its code points, here one for a three-byte character.
    EXPECT_EQ(WideString(PMString("\xE6\x97\xA5")).Length(), 1);
}

TEST(WideString, RoundTripsThroughAStream)
{
    // Besides empty and plain texts, the set includes raw values that the UTF-8 encoder would
    // replace, so the stream must keep the values exactly.
    const WideString texts[] = {
        wide(""), wide("plain"), wide("\xE6\x97\xA5\xE6\x9C\xAC\xF0\x9F\x98\x80"),
        WideString(std::u32string{U'a', 0xD800, 0x110000}),  // kept exactly, even when invalid
    };
    host::MemoryStream writer = host::MemoryStream::Writer();
    for (WideString text : texts) {
        text.ReadWrite(writer);
    }
    host::MemoryStream reader = host::MemoryStream::Reader(writer.TakeBytes());
    for (const WideString& expected : texts) {
        // Starts non-empty to prove that a read replaces the prior contents.
        WideString read = wide("left over");
        read.ReadWrite(reader);
        EXPECT_EQ(read, expected);
    }
    EXPECT_FALSE(reader.IsBad());
    EXPECT_EQ(reader.Available(), 0u);
}

TEST(WideString, WritesEachCodePointAsAnInt32AcrossItsBlocks)
{
    // Texts written a block of code points at a time read and write as one XferInt32 each.
    for (const std::size_t length :
         {std::size_t(1), std::size_t(255), std::size_t(256), std::size_t(257), std::size_t(600)}) {
        SCOPED_TRACE(length);
        std::u32string codePoints;
        for (std::size_t i = 0; i < length; ++i) {
            // Steps by 0x10FF1 modulo 0x110000 from 0x20, so neighbouring values land far apart
            // across the code point range.
            codePoints.push_back(static_cast<char32_t>((i * 0x10FF1u + 0x20u) % 0x110000u));
        }
        host::MemoryStream expected = host::MemoryStream::Writer();
        auto count = static_cast<int32>(length);
        // The expected bytes are built by hand: the count, then each code point as its own
        // XferInt32, with nothing extra between blocks.
        expected.XferInt32(count);
        for (const char32_t codePoint : codePoints) {
            uint32 value = codePoint;
            expected.XferInt32(value);
        }
        host::MemoryStream writer = host::MemoryStream::Writer();
        WideString(codePoints).ReadWrite(writer);
        EXPECT_EQ(writer.Bytes(), expected.Bytes());
        host::MemoryStream reader = host::MemoryStream::Reader(writer.TakeBytes());
        WideString read;
        read.ReadWrite(reader);
        EXPECT_EQ(read.GetCodePoints(), codePoints);
        EXPECT_EQ(reader.Available(), 0u);
    }
}

TEST(WideString, ReadingACountBeyondTheStreamMarksItBad)
{
    host::MemoryStream writer = host::MemoryStream::Writer();
    // The count claims three code points but only one follows, so the read must run out of bytes.
    int32 count = 3;
    writer.XferInt32(count);
    uint32 onlyOne = U'x';
    writer.XferInt32(onlyOne);
    host::MemoryStream reader = host::MemoryStream::Reader(writer.TakeBytes());
    WideString read = wide("old");
    read.ReadWrite(reader);
    EXPECT_TRUE(reader.IsBad());
    // After a short read the target is empty, not left with its old text or a partial one.
    EXPECT_TRUE(read.IsEmpty());
}

TEST(WideString, ReadsCStringsInThePlatformEncoding)
{
    EXPECT_EQ(WideString("caf\xC3\xA9"), wide("caf\xC3\xA9"));  // UTF-8 without a host
    EXPECT_EQ(WideString(static_cast<const char*>(nullptr)), WideString());
    {
        // Latin-1 maps one byte to one character, so the single byte E9 reads as the two-byte
        // UTF-8 character and converts back to that one byte.
        host::StringEnvironment latin1(kEnglishLocale, "ISO-8859-1");
        EXPECT_EQ(WideString("caf\xE9"), wide("caf\xC3\xA9"));
        EXPECT_EQ(StringUtils::ConvertWideStringToPlatform(wide("caf\xC3\xA9")), "caf\xE9");
    }
    {
        host::StringEnvironment shiftJIS(kEnglishLocale, "Shift_JIS");
        // Five input bytes give the three code points of the expected text, so bytes and
        // characters do not line up one to one.
        EXPECT_EQ(WideString("\x93\xFA\x96\x7B\xB1"), wide("\xE6\x97\xA5\xE6\x9C\xAC\xEF\xBD\xB1"));
    }
    // With both environments gone, UTF-8 applies again, and the lone byte E9 is ill-formed there
    // and becomes U+FFFD.
    EXPECT_EQ(WideString("caf\xE9"), wide("caf\xEF\xBF\xBD"));
}

}  // namespace
