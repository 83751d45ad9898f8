/*
 * Tests EncodingConverter, which is opened for a pair of encoding names and converts text either
 * strictly with Convert or leniently with ConvertReplacingInvalid. Each table row gives input and
 * expected output bytes and runs both conversions. A strict failure must leave the output
 * untouched and set an error text naming the encodings and a byte offset. A lenient conversion
 * afterwards must clear that text. Static helpers tell whether an encoding is known and whether a
 * name means UTF-8.
 */
#include "host/core/strings/EncodingConverter.h"

#include <gtest/gtest.h>

namespace {

struct ConversionCase {
    const char* name;
    const char* from;
    const char* to;
    std::string input;
    std::string expected;
};

TEST(EncodingConverter, ConvertsBetweenEncodings)
{
    // The rows spell names in different cases ("SHIFT_JIS", "utf-8", "iso-8859-1"), so name
    // matching must ignore case.
    const ConversionCase cases[] = {
        {"Shift_JIS to UTF-8", "Shift_JIS", "UTF-8", "\x93\xFA\x96\x7B\x8C\xEA\xB1",
         "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xEF\xBD\xB1"},
        {"UTF-8 to Shift_JIS", "UTF-8", "SHIFT_JIS", "\xE6\x97\xA5\xE6\x9C\xAC",
         "\x93\xFA\x96\x7B"},
        {"ISO-8859-1 to UTF-8", "ISO-8859-1", "UTF-8", "caf\xE9", "caf\xC3\xA9"},
        {"UTF-8 to ISO-8859-1", "utf-8", "iso-8859-1", "caf\xC3\xA9", "caf\xE9"},
        {"empty", "Shift_JIS", "UTF-8", "", ""},
        // Longer than the converter's buffer, so the output is collected in several pieces.
        {"long text", "ISO-8859-1", "UTF-8", std::string(5000, '\xE9'),
         [] {
             // Each of the 5000 input bytes becomes two output bytes, so the expected output is
             // 10000 bytes.
             std::string utf8;
             for (int i = 0; i < 5000; ++i) {
                 utf8 += "\xC3\xA9";
             }
             return utf8;
         }()},
    };
    for (const ConversionCase& row : cases) {
        SCOPED_TRACE(row.name);
        const auto converter = host::EncodingConverter::Open(row.from, row.to);
        ASSERT_NE(converter, nullptr);
        // Seeded so the test sees Convert replace the output instead of appending to it.
        std::string output = "old";
        ASSERT_TRUE(converter->Convert(row.input, output)) << converter->GetErrorText();
        EXPECT_EQ(output, row.expected);
        // For valid input, the lenient conversion must give the same result as the strict one.
        EXPECT_EQ(converter->ConvertReplacingInvalid(row.input), row.expected);
    }
}

struct InvalidCase {
    const char* name;
    const char* from;
    const char* to;
    std::string input;
    const char* error;
    std::string replaced;
};

TEST(EncodingConverter, StrictConversionFailsWhereLenientOneReplaces)
{
    // Offsets count input bytes from 0. In the first row the bad byte is at 3, after 'a' and a
    // two-byte character.
    const InvalidCase cases[] = {
        {"invalid Shift_JIS byte", "Shift_JIS", "UTF-8", "a\x93\xFA\xA0z",
         "the Shift_JIS text cannot be converted to UTF-8 at byte offset 3",
         "a\xE6\x97\xA5\xEF\xBF\xBDz"},
        {"Shift_JIS ends inside a character", "Shift_JIS", "UTF-8", "ab\x93",
         "the Shift_JIS text ends inside a character at byte offset 2", "ab\xEF\xBF\xBD"},
        // ISO-8859-1 has no U+FFFD, so "?" stands in; a whole UTF-8 character is skipped once.
        {"character Latin-1 cannot hold", "UTF-8", "ISO-8859-1", "x\xE6\x97\xA5y",
         "the UTF-8 text cannot be converted to ISO-8859-1 at byte offset 1", "x?y"},
        {"ill-formed UTF-8", "UTF-8", "ISO-8859-1", "x\xC3(",
         "the UTF-8 text cannot be converted to ISO-8859-1 at byte offset 1", "x?("},
    };
    for (const InvalidCase& row : cases) {
        SCOPED_TRACE(row.name);
        const auto converter = host::EncodingConverter::Open(row.from, row.to);
        ASSERT_NE(converter, nullptr);
        std::string output = "untouched";
        EXPECT_FALSE(converter->Convert(row.input, output));
        // A failed strict conversion leaves the caller's output as it was.
        EXPECT_EQ(output, "untouched");
        EXPECT_EQ(converter->GetErrorText(), row.error);
        EXPECT_EQ(converter->ConvertReplacingInvalid(row.input), row.replaced);
        // The lenient conversion clears the error text the strict one left.
        EXPECT_EQ(converter->GetErrorText(), "");
    }
}

TEST(EncodingConverter, RefusesUnknownEncodings)
{
    std::string error;
    // The optional third argument receives the reason the pair cannot be opened.
    EXPECT_EQ(host::EncodingConverter::Open("NO-SUCH-ENCODING", "UTF-8", &error), nullptr);
    EXPECT_EQ(error,
              "no conversion from the encoding \"NO-SUCH-ENCODING\" to the encoding \"UTF-8\" "
              "is known");
    EXPECT_FALSE(host::EncodingConverter::IsKnownEncoding("NO-SUCH-ENCODING"));
    EXPECT_TRUE(host::EncodingConverter::IsKnownEncoding("Shift_JIS"));
}

TEST(EncodingConverter, TellsNamesOfUTF8)
{
    // Spelling variants of UTF-8 are accepted; other encodings and the empty name are not.
    const std::pair<const char*, bool> cases[] = {
        {"UTF-8", true},   {"utf-8", true},      {"UTF_8", true}, {"utf8", true},
        {"UTF-16", false}, {"Shift_JIS", false}, {"", false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.first);
        EXPECT_EQ(host::EncodingConverter::IsUTF8Name(row.first), row.second);
    }
}

}  // namespace
