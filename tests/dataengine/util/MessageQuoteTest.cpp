#include "dataengine/util/MessageQuote.h"

#include <gtest/gtest.h>

#include <string>

TEST(MessageQuote, QuotesShortTextsWholeAndCutsLongOnesWithTheirLength)
{
    const std::string limit(kMessageQuoteLimit, 'a');
    // Two-byte characters: the cut falls between characters and the length counts characters.
    const std::string wide = std::string(kMessageQuoteLimit, 'x') + "\xC3\xA9\xC3\xA9";
    struct Row {
        const char* name;
        std::string text;
        std::string quoted;
        std::string bare;
    };
    const Row rows[] = {
        {"empty", "", "\"\"", ""},
        {"short", "colour", "\"colour\"", "colour"},
        {"at the limit", limit, "\"" + limit + "\"", limit},
        {"one over", limit + "b", "\"" + limit + "\xE2\x80\xA6\" (201 characters)",
         "\"" + limit + "\xE2\x80\xA6\" (201 characters)"},
        {"wide characters", "\xC3\xA9" + wide,
         "\"\xC3\xA9" + std::string(kMessageQuoteLimit - 1, 'x') +
             "\xE2\x80\xA6\" (203 characters)",
         "\"\xC3\xA9" + std::string(kMessageQuoteLimit - 1, 'x') +
             "\xE2\x80\xA6\" (203 characters)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(QuoteForMessage(row.text), row.quoted);
        EXPECT_EQ(NameForMessage(row.text), row.bare);
    }
}

TEST(MessageQuote, ANameOfManyMegabytesGivesAFewHundredBytes)
{
    const std::string huge(std::size_t{32} << 20, 'a');
    const std::string quoted = QuoteForMessage(huge);
    EXPECT_LT(quoted.size(), 300u);
    EXPECT_EQ(quoted.substr(quoted.size() - 23), "\" (33554432 characters)");
}

// The limit counts characters, not bytes: texts of one-, two-, three- and four-byte characters
// one below, at and one above it are quoted whole or cut after kMessageQuoteLimit characters,
// never inside a character, and their length is told in characters.
TEST(MessageQuote, TheLimitCountsCharactersOfEveryWidth)
{
    struct Width {
        const char* name;
        std::string character;
    };
    const Width widths[] = {
        {"one byte", "a"},
        {"two bytes", "\xC3\xA9"},
        {"three bytes", "\xE2\x82\xAC"},
        {"four bytes", "\xF0\x9D\x84\x9E"},
    };
    const auto repeated = [](const std::string& character, std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) {
            text += character;
        }
        return text;
    };
    for (const Width& width : widths) {
        SCOPED_TRACE(width.name);
        const std::string below = repeated(width.character, kMessageQuoteLimit - 1);
        const std::string at = repeated(width.character, kMessageQuoteLimit);
        const std::string above = repeated(width.character, kMessageQuoteLimit + 1);
        EXPECT_EQ(QuoteForMessage(below), "\"" + below + "\"");
        EXPECT_EQ(QuoteForMessage(at), "\"" + at + "\"");
        EXPECT_EQ(NameForMessage(at), at);
        const std::string cut = "\"" + at + "\xE2\x80\xA6\" (201 characters)";
        EXPECT_EQ(QuoteForMessage(above), cut);
        EXPECT_EQ(NameForMessage(above), cut);
        // A cut after an ASCII start still falls between characters.
        const std::string mixed = "x" + above;
        EXPECT_EQ(QuoteForMessage(mixed), "\"x" +
                                              repeated(width.character, kMessageQuoteLimit - 1) +
                                              "\xE2\x80\xA6\" (202 characters)");
    }
}
