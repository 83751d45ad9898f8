/*
 * Parses single char elements inside a not-difference block and checks the value and index each
 * one ends up with.
 */
#include "config/cfg/CharDef.h"

#include "tests/config/cfg/ParseConfig.h"

#include <gtest/gtest.h>

#include <string>

TEST(CharDef, ResolvesControlEscapesAndAppendsItsText)
{
    struct Row {
        const char* name;
        std::string element;
        std::string expected;
    };
    // A control escape is resolved only when it is the whole value attribute. The element's text
    // is appended, its entity and comment pieces joined, and UTF-8 bytes are kept as they are.
    const Row rows[] = {
        {"backslash t", R"(<char index="1" value="\t"/>)", "\t"},
        {"backslash n", R"(<char index="1" value="\n"/>)", "\n"},
        {"backslash r", R"(<char index="1" value="\r"/>)", "\r"},
        {"backslash backslash t stays", R"(<char index="1" value="\\t"/>)", "\\\\t"},
        {"backslash t with more text stays", R"(<char index="1" value="\tx"/>)", "\\tx"},
        {"backslash n and text", R"(<char index="1" value="\n">x</char>)", "\nx"},
        {"text split by an entity", R"(<char index="1" value="a">b&amp;c<!-- -->d</char>)",
         "ab&cd"},
        {"text only", "<char index=\"1\">\xE3\x80\x80</char>", "\xE3\x80\x80"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ParsedConfig parsed =
            parseConfig(inPluginConfig("<not-difference>" + row.element + "</not-difference>"));
        // A well-formed char element leaves no tracer message.
        EXPECT_EQ(parsed.messages, "");
        const auto& chars = parsed.config().getNotDifference()->getChars();
        ASSERT_EQ(chars.size(), 1u);
        EXPECT_EQ(chars[0]->getValue(), row.expected);
        EXPECT_EQ(chars[0]->getIndex(), "1");
    }
}
