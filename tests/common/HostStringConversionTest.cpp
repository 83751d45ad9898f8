/*
 * Checks the conversions between UTF-8 std::string, PMString and WideString. Text must survive a
 * round trip byte for byte, and bad bytes must decode to replacement characters. The copy helper
 * must overwrite its target, and the rebuild helpers must hand back their first argument.
 */
#include "common/HostStringConversion.h"

#include <gtest/gtest.h>

#include <string>

TEST(HostStringConversion, RoundTripsUTF8ThroughAnUntranslatablePMString)
{
    const std::string texts[] = {
        "", "plain ASCII",
        "\xE5\x95\x86\xE5\x93\x81\xE5\x90\x8D\xE3\x80\x80\xE3\x82\xAB\xE3\x82\xBF\xE3\x83\xAD"
        "\xE3\x82\xB0",                         // Japanese with an ideographic space
        "emoji \xF0\x9F\x98\x80 and \xC3\xA9",  // outside the BMP, and Latin-1
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const PMString converted = ConvertToPMString(text);
        // Every converted string must come out marked not translatable.
        EXPECT_FALSE(converted.IsTranslatable());
        EXPECT_EQ(converted.GetUTF8String(), text);
        EXPECT_EQ(ConvertToUtf8String(converted), text);
        // Passing an rvalue must give a PMString equal to the one built from the lvalue.
        EXPECT_EQ(ConvertToPMString(std::string(text)), converted) << "moved in";
    }
}

TEST(HostStringConversion, DecodesInvalidUTF8AsReplacementCharacters)
{
    // The literal is split so that "\xFF" does not take the hex digit b into its escape. The
    // explicit length 5 keeps the embedded NUL and the c after it.
    const PMString converted = ConvertToPMString(std::string("a\xFF"
                                                             "b\0c",
                                                             5));
    // Only the bad byte is replaced: a (1) + three replacement bytes + b, NUL, c gives 7, so the
    // NUL survives the conversion.
    EXPECT_EQ(converted.GetUTF8String(), std::string("a\xEF\xBF\xBD"
                                                     "b\0c",
                                                     7));
}

// Bytes that look like UTF-8 but are not: each maximal ill-formed part becomes one U+FFFD.
TEST(HostStringConversion, DecodesEveryIllFormedSequenceAsReplacementCharacters)
{
    // A surrogate's three bytes and an overlong pair are replaced one byte at a time. A valid lead
    // sequence cut off at the end gives a single replacement.
    const std::string kReplacement = "\xEF\xBF\xBD";
    struct Case {
        const char* name;
        std::string bytes;
        std::string expected;
    } const cases[] = {
        {"surrogate", "\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
        {"overlong slash", "\xC0\xAF", kReplacement + kReplacement},
        {"broken off at the end", "x\xE2\x82", "x" + kReplacement},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80",
         kReplacement + kReplacement + kReplacement + kReplacement},
        {"lone continuation byte", "a\x80z", "a" + kReplacement + "z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PMString converted = ConvertToPMString(c.bytes);
        EXPECT_FALSE(converted.IsTranslatable());
        EXPECT_EQ(converted.GetUTF8String(), c.expected);
    }
}

TEST(HostStringConversion, CopyReplacesWhatTheStringHeld)
{
    std::string out = "previous text";
    // The target is overwritten, not appended to, and a default PMString leaves it empty.
    CopyToUtf8String(PMString("new"), out);
    EXPECT_EQ(out, "new");
    CopyToUtf8String(PMString(), out);
    EXPECT_EQ(out, "");
}

TEST(HostStringConversion, RebuildsAWideStringWhateverTheFurtherTexts)
{
    const WideString text(std::u32string(U"caf\u00E9 \U0001F600"));
    // The further text arguments have no effect, and even an empty WideString comes back
    // unchanged.
    EXPECT_EQ(RebuildWideString(text, "ignored"), text);
    EXPECT_EQ(RebuildWideStringWithOption(text, "a", "b"), text);
    EXPECT_EQ(RebuildWideStringWithOption(WideString(), "", "x"), WideString());
}
