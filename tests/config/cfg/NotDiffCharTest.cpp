/*
 * Checks how a not-diff rule turns its stored UTF-8 values into UTF-16 when they are read. It also
 * checks copying the text into a caller's buffer of limited size, and how a not-difference block
 * files its rules under the names of their target lists. units() prints code units so that a
 * mismatch shows them.
 */
#include "config/cfg/NotDiffChar.h"

#include "config/cfg/NotDifferenceDef.h"
#include "tests/config/cfg/ParseConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Prints UTF-16 texts as their code units, so that a failing test shows them.
static std::string units(const std::u16string& text)
{
    std::string out;
    for (const char16_t unit : text) {
        char hex[8];
        // Each unit becomes four uppercase hex digits and a blank, e.g. 'A' gives "0041 "; the
        // 8-byte buffer holds those five characters and the terminator.
        std::snprintf(hex, sizeof hex, "%04X ", static_cast<unsigned>(unit));
        out += hex;
    }
    return out;
}

TEST(NotDiffChar, ResolvesUnicodeEscapesWhenAValueIsRead)
{
    struct Row {
        const char* name;
        std::string stored;
        std::u16string expected;
    };
    // After backslash u exactly four characters go to strtol in base 16, whatever they are. So "
    // -1x" gives -1, stored as unit FFFF, and "ZZZZ" gives 0, which adds no unit. A resolved
    // backslash starts a new escape, a byte that is not UTF-8 becomes U+FFFD, and a backslash not
    // followed by u stays.
    const Row rows[] = {
        {"ideographic space", "\\u3000", u"\u3000"},
        {"escape inside text", "a\\u0041b", u"aAb"},
        {"code unit 0 inserts nothing", "x\\u00", u"x"},
        {"only four characters are read", "\\u1F600",
         u"\u1F60"
         u"0"},
        {"strtol accepts white space and a sign", "\\u -1x!", u"\uFFFF!"},
        {"strtol accepts 0x", "\\u0x41", u"A"},
        {"no digit at all", "\\uZZZZ!", u"!"},
        {"an escape that makes an escape", "\\u005Cu0041", u"A"},
        {"two escapes", "\\u0031-\\u0032", u"1-2"},
        {"a non-ASCII character stops the digits", "\\u4\xE6\x97\xA5", u"\x0004"},
        {"plain UTF-8 text", "\xE6\x97\xA5\xF0\x9F\x98\x80", u"\u65E5\U0001F600"},
        {"a byte that is not UTF-8",
         "a\xFF"
         "b",
         u"a\uFFFDb"},
        {"backslash without u", "\\t", u"\\t"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        cfg::NotDiffChar rule("notdiff-char");
        EXPECT_TRUE(rule.setAttribute("value1", row.stored));
        EXPECT_TRUE(rule.setAttribute("value2", row.stored));
        EXPECT_EQ(units(rule.getValue1Text()), units(row.expected));
        EXPECT_EQ(units(rule.getValue2Text()), units(row.expected));
    }
}

TEST(NotDiffChar, CopiesAtMostWhatTheBufferHoldsAndAnswersTheWholeLength)
{
    cfg::NotDiffChar rule("notdiff-char");
    const std::string longValue(2000, 'x');
    EXPECT_TRUE(rule.setAttribute("value1", longValue));
    EXPECT_TRUE(rule.setAttribute("value2", "ab\xF0\x9F\x98\x80"));  // a, b, a surrogate pair

    // Only the first 16 units are the buffer; the rest stays as it was.
    std::vector<char16_t> memory(24, u'#');
    // Given 16 units, the rule copies 15 of them and a closing zero, and still returns the full
    // length of 2000.
    EXPECT_EQ(rule.getValue1(memory.data(), 16), 2000);
    EXPECT_EQ(std::u16string(memory.data()), std::u16string(15, u'x'));
    EXPECT_EQ(std::u16string(memory.begin() + 16, memory.end()), std::u16string(8, u'#'));
    EXPECT_EQ(rule.getValue1Text(), std::u16string(2000, u'x'));

    struct Row {
        std::int32_t capacity;
        std::u16string expected;  // the buffer's text up to its first zero
    };
    // The value is a, b and a surrogate pair, 4 units. Capacity 5 takes all of them with the zero,
    // while 4 would leave room for only half of the pair, so the copy stops after b.
    const Row rows[] = {
        {5, u"ab\U0001F600"},
        {4, u"ab"},  // never half of a surrogate pair
        {3, u"ab"},
        {1, u""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.capacity);
        std::vector<char16_t> buffer(8, u'#');
        EXPECT_EQ(rule.getValue2(buffer.data(), row.capacity), 4);
        EXPECT_EQ(std::u16string(buffer.data()), row.expected);
        // The unit at the capacity is never written.
        EXPECT_EQ(buffer[static_cast<std::size_t>(row.capacity)], u'#');
    }
    // A null buffer of size zero just answers the length.
    EXPECT_EQ(rule.getValue2(nullptr, 0), 4);
}

TEST(NotDifferenceDef, EntersEachRuleUnderTheNamesOfItsTargetListFirstRuleFirst)
{
    const ParsedConfig parsed =
        parseConfig(inPluginConfig("<not-difference>"
                                   "<notdiff-char key=\"(\" value1=\"a\" target=\"A,B\"/>"
                                   "<notdiff-char value1=\"b\" target=\"B\"/>"
                                   "<notdiff-char value1=\"c\" target='\"X,Y\",Z'/>"
                                   "<notdiff-char value1=\"d\"/>"
                                   "</not-difference>"));
    ASSERT_EQ(parsed.messages, "");
    const cfg::NotDifferenceDef& part = *parsed.config().getNotDifference();
    // All four rules are kept, including the one with no target, which is filed under no name.
    EXPECT_EQ(part.getRules().size(), 4u);
    struct Row {
        const char* target;
        std::u16string value1;  // empty: no rule
    };
    // B is named by the first two rules yet gives only the first. The quoted "X,Y" is one name, so
    // X alone finds nothing, and the lowercase a matches no target.
    const Row rows[] = {
        {"A", u"a"}, {"B", u"a"}, {"X,Y", u"c"}, {"Z", u"c"}, {"X", u""}, {"", u""}, {"a", u""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.target);
        const std::vector<const cfg::INotDiffChar*> rules = part.getNotDiffChars(row.target);
        if (row.value1.empty()) {
            EXPECT_TRUE(rules.empty());
            continue;
        }
        ASSERT_EQ(rules.size(), 1u);
        EXPECT_EQ(rules[0]->getValue1Text(), row.value1);
    }
    // The key attribute is kept as written.
    EXPECT_EQ(part.getNotDiffChars("A")[0]->getKey(), "(");
    EXPECT_EQ(part.getRules()[2]->getTargets(), (std::vector<std::string>{"X,Y", "Z"}));
}
