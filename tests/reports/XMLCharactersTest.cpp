// The rule both reports follow for text XML 1.0 cannot hold: each such character (and each byte
// that starts no UTF-8 character) becomes U+FFFD, everything else stays as it is.

#include "reports/XMLCharacters.h"

#include <gtest/gtest.h>

#include <string>

// Each row checks four things: HasNonXMLCharacters agrees with whether any replacement is
// expected, ReplaceNonXMLCharacters returns the count and rewrites the text in place, the result
// matches, and nothing replaceable is left afterwards.
TEST(XMLCharacters, WhatXMLCannotHoldBecomesTheReplacementCharacterAndTheRestStays)
{
    // The replacement character itself is valid XML and stays unchanged, as the second row shows.
    const std::string fffd(kUTF8ReplacementCharacter);
    struct Row {
        const char* name;
        std::string text;
        std::string written;
        std::size_t replaced;
    };
    // Invalid UTF-8 is replaced byte by byte: the two bytes of a cut-short character give two
    // U+FFFD, and the four bytes of a sequence beyond U+10FFFF give four. A well-formed sequence
    // for U+FFFE, U+FFFF or a surrogate counts once.
    const Row rows[] = {
        {"plain text", "Chair 12.50", "Chair 12.50", 0},
        {"characters XML holds, up to U+FFFD and beyond U+FFFF",
         "Gr\xC3\xBC\xC3\x9F"
         "e \xE2\x82\xAC \xEF\xBF\xBD \xF0\x9F\x8C\xB3",
         "Gr\xC3\xBC\xC3\x9F"
         "e \xE2\x82\xAC \xEF\xBF\xBD \xF0\x9F\x8C\xB3",
         0},
        // Left to each report's escaping, which knows its own rule for them.
        {"controls below 0x20",
         "a\tb\x01"
         "c",
         "a\tb\x01"
         "c",
         0},
        {"U+FFFE",
         "a\xEF\xBF\xBE"
         "b",
         "a" + fffd + "b", 1},
        {"U+FFFF at the end", "ab\xEF\xBF\xBF", "ab" + fffd, 1},
        {"both, twice", "\xEF\xBF\xBE\xEF\xBF\xBFx\xEF\xBF\xBE", fffd + fffd + "x" + fffd, 3},
        {"a surrogate",
         "a\xED\xA0\x80"
         "b",
         "a" + fffd + "b", 1},
        {"the last surrogate, U+DFFF", "\xED\xBF\xBF", fffd, 1},
        {"the code points either side of the surrogates, U+D7FF and U+E000",
         "\xED\x9F\xBF\xEE\x80\x80", "\xED\x9F\xBF\xEE\x80\x80", 0},
        {"a stray continuation byte",
         "a\x80"
         "b",
         "a" + fffd + "b", 1},
        {"a character cut short at the end", "a\xE2\x82", "a" + fffd + fffd, 2},
        {"a lead byte no character starts with",
         "\xFF"
         "a\xC0\xAF",
         fffd + "a" + fffd + fffd, 3},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The text is copied because the replacement rewrites its argument.
        std::string text = row.text;
        EXPECT_EQ(HasNonXMLCharacters(text), row.replaced > 0);
        EXPECT_EQ(ReplaceNonXMLCharacters(text), row.replaced);
        EXPECT_EQ(text, row.written);
        EXPECT_FALSE(HasNonXMLCharacters(text));
    }
}

// The message quotes the path, then gives the count and names the replacement.
TEST(XMLCharacters, TheWarningNamesTheFileAndTheCount)
{
    EXPECT_EQ(DescribeReplacedCharacters("/out/p.xml", 2),
              "\"/out/p.xml\": 2 character(s) XML cannot hold (such as U+FFFE or U+FFFF) written "
              "as U+FFFD");
}
