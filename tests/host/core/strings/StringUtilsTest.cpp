/*
 * Checks the UTF conversions in StringUtils and the whitespace filter in StringFilter. In each
 * decoding row, ConvertUTF8ToWideString and the pointer-range form must give the same code points.
 * The range form writes into a WideString that already holds text. Ill-formed input becomes
 * U+FFFD, in the count each row expects, and encoding replaces surrogates and values above
 * U+10FFFF the same way. Lower-casing covers several scripts and full-width letters and leaves
 * caseless characters and invalid bytes as they are.
 */
#include "host/core/strings/StringUtils.h"

#include "host/core/strings/PMString.h"
#include "host/core/strings/StringFilter.h"
#include "host/core/strings/WideString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct DecodeCase {
    const char* name;
    std::string utf8;
    std::u32string codePoints;
};

TEST(StringUtils, DecodesUTF8IntoCodePointsReplacingEachIllFormedPart)
{
    // Overlong forms, a surrogate and a value above U+10FFFF give one U+FFFD per byte, for example
    // four for the four-byte row. A truncated but otherwise valid prefix gives a single one. A
    // genuine U+FFFD in the input decodes like any other character.
    const DecodeCase cases[] = {
        {"empty", "", U""},
        {"ascii", "abc", U"abc"},
        {"two bytes", "caf\xC3\xA9", U"caf\u00E9"},
        {"three bytes", "\xE6\x97\xA5\xE6\x9C\xAC", U"\u65E5\u672C"},
        {"four bytes", "a\xF0\x9F\x98\x80z", U"a\U0001F600z"},
        {"highest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"stray continuation byte", "a\x80z", U"a\uFFFDz"},
        // The byte that breaks a sequence starts over and is decoded on its own.
        {"broken two-byte sequence", "\xC3(", U"\uFFFD("},
        {"truncated at the end", "ab\xE2\x82", U"ab\uFFFD"},
        {"truncated four-byte sequence", "\xF0\x9F\x98z", U"\uFFFDz"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"byte FF", "\xFF", U"\uFFFD"},
        {"real replacement character", "\xEF\xBF\xBD", U"\uFFFD"},
    };
    for (const DecodeCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(StringUtils::ConvertUTF8ToWideString(row.utf8).GetCodePoints(), row.codePoints);
        // Starts with old text so the check proves the range form replaces the target's contents
        // instead of appending to them.
        WideString ranged(std::u32string(U"old text"));
        StringUtils::ConvertUTF8RangeToWideString(row.utf8.data(),
                                                  row.utf8.data() + row.utf8.size(), ranged);
        EXPECT_EQ(ranged.GetCodePoints(), row.codePoints);
    }
}

TEST(StringUtils, TellsWellFormedUTF8)
{
    // The replacement character itself counts as well-formed; a truncated sequence, an overlong
    // form, a surrogate and a stray continuation byte do not.
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"plain", true},
        {"\xE6\x97\xA5\xF0\x9F\x98\x80", true},
        {"\xEF\xBF\xBD", true},
        {"\xF0\x9F\x98", false},
        {"\xC0\xAF", false},
        {"\xED\xA0\x80", false},
        {"a\x80", false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.first);
        EXPECT_EQ(StringUtils::IsValidUTF8(row.first), row.second);
    }
    // MakeValidUTF8 replaces the stray byte with the three-byte UTF-8 form of U+FFFD and keeps the
    // rest.
    EXPECT_EQ(StringUtils::MakeValidUTF8("a\x80z"), "a\xEF\xBF\xBDz");
}

struct EncodeCase {
    const char* name;
    std::u32string codePoints;
    std::string utf8;
};

TEST(StringUtils, EncodesCodePointsAsUTF8ReplacingNonScalarValues)
{
    // In the second row, U+007F and U+0080 are the last one-byte and first two-byte values. U+07FF
    // and U+0800 mark the step from two to three bytes, and U+FFFF and U+10000 the step from three
    // to four.
    const EncodeCase cases[] = {
        {"ascii", U"abc", "abc"},
        {"edges of each length", U"\u007F\u0080\u07FF\u0800\uFFFF\U00010000",
         "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80"},
        {"emoji", U"\U0001F600", "\xF0\x9F\x98\x80"},
        {"surrogate", std::u32string(1, 0xD800), "\xEF\xBF\xBD"},
        {"above U+10FFFF", std::u32string(1, 0x110000), "\xEF\xBF\xBD"},
    };
    for (const EncodeCase& row : cases) {
        SCOPED_TRACE(row.name);
        const WideString text(row.codePoints);
        EXPECT_EQ(StringUtils::ConvertWideStringToUTF8(text), row.utf8);
        // Pre-filled so the output-parameter overload is shown to overwrite its target.
        std::string result = "old text";
        StringUtils::ConvertWideStringToUTF8(text, result);
        EXPECT_EQ(result, row.utf8);
    }
}

TEST(StringUtils, ConvertsUTF16WithSurrogatePairs)
{
    const std::u16string pair = u"a\U0001F600z";
    // The emoji needs a surrogate pair, so the UTF-16 text is four units for three code points.
    ASSERT_EQ(pair.size(), 4u);
    EXPECT_EQ(StringUtils::ConvertUTF16ToWideString(pair).GetCodePoints(), U"a\U0001F600z");
    EXPECT_EQ(StringUtils::ConvertWideStringToUTF16(WideString(std::u32string(U"a\U0001F600z"))),
              pair);

    // A high surrogate followed by a letter, and a low surrogate with no high one before it, each
    // become one U+FFFD while the letters around them stay.
    const std::u16string unpaired = {u'a', 0xD83D, u'b', 0xDE00};
    EXPECT_EQ(StringUtils::ConvertUTF16ToWideString(unpaired).GetCodePoints(), U"a\uFFFDb\uFFFD");
}

TEST(StringUtils, LowerCasesLettersOfLatinGreekCyrillicAndFullWidthForms)
{
    // Lowering can change a character's byte length or lead byte: in the third row one two-byte
    // capital becomes ASCII i, so input and output lengths need not match.
    const std::pair<const char*, const char*> cases[] = {
        {"ABC-xyz_09", "abc-xyz_09"},
        {"\xC3\x80\xC3\x9E\xC3\x97", "\xC3\xA0\xC3\xBE\xC3\x97"},  // the multiplication sign stays
        {"\xC4\x80\xC4\xB0\xC5\x81\xC5\xB8\xC5\xBD", "\xC4\x81i\xC5\x82\xC3\xBF\xC5\xBE"},
        {"\xCE\x91\xCE\xA9\xCE\x86", "\xCE\xB1\xCF\x89\xCE\xAC"},
        {"\xD0\x81\xD0\x90\xD0\xAF", "\xD1\x91\xD0\xB0\xD1\x8F"},
        {"\xEF\xBC\xA1\xEF\xBC\xBA", "\xEF\xBD\x81\xEF\xBD\x9A"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5\xE6\x9C\xAC"},
        // Bytes that are not UTF-8 stay; only the ASCII letters change.
        {"AB\xFF", "ab\xFF"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.first);
        EXPECT_EQ(StringUtils::ToLowerCaseUTF8(row.first), row.second);
    }
}

// kFilterSpecialWhitespace removes tabs, CR, LF, the other control bytes below 0x20 and the
// multi-byte characters in the third row. It keeps ordinary spaces, no-break spaces and 0x7F, and
// it keeps the translatable flag that was cleared beforehand.
TEST(StringFilter, SpecialWhitespaceGoesAndSpacesAndTheFlagStay)
{
    const std::pair<const char*, const char*> cases[] = {
        {"180\tmm\r\n", "180mm"},
        {"a b\xC2\xA0"
         "c",
         "a b\xC2\xA0"
         "c"},  // ordinary and no-break spaces stay
        {"x\xE2\x80\xA8y\xE2\x80\xA9z\xEF\xBB\xBF", "xyz"},
        {"\x01\x1F\x7F", "\x7F"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.first);
        PMString text(row.first);
        text.SetTranslatable(false);
        StringFilter::FilterString(text, StringFilter::kFilterSpecialWhitespace);
        EXPECT_EQ(text.GetUTF8String(), row.second);
        EXPECT_FALSE(text.IsTranslatable());
    }
    PMString untouched("a\tb");
    // A filter mask of 0 changes nothing.
    StringFilter::FilterString(untouched, 0);
    EXPECT_EQ(untouched.GetUTF8String(), "a\tb");
}

}  // namespace
