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
