#include "layouttools/images/OpenActionName.h"

#include <gtest/gtest.h>

#include <string>

TEST(FormatOpenActionName, PutsTheNameForTheFirstPercentSOnly)
{
    struct Row {
        const char* name;
        std::string format;
        std::string application;
        std::string expected;
    };
    const Row rows[] = {
        {"plain", "Open with %s", "Painter", "Open with Painter"},
        {"name first", "%s: open", "Painter", "Painter: open"},
        {"no conversion", "Open", "Painter", "Open"},
        {"percent sign", "100%% %s", "Painter", "100% Painter"},
        // A translation with more conversions than arguments reads nothing it does not own.
        {"second %s kept", "%s and %s", "A", "A and %s"},
        {"other conversions kept", "%d %n %s %x", "A", "%d %n A %x"},
        {"trailing percent", "Open %", "A", "Open %"},
        {"name with percent", "Open with %s", "50%s", "Open with 50%s"},
        {"UTF-8 name", "Öffnen mit %s", "Zeichner ✎", "Öffnen mit Zeichner ✎"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FormatOpenActionName(row.format, row.application), row.expected);
    }
}

TEST(FormatOpenActionName, CutsLongTextsAtACharacterBoundary)
{
    // 1022 ASCII bytes and a two-byte character that would end at byte 1024.
    const std::string longName = std::string(1022, 'a') + "é" + "tail";
    const std::string fromName = FormatOpenActionName("%s", longName);
    EXPECT_EQ(fromName, std::string(1022, 'a'));

    const std::string fromResult = FormatOpenActionName("Open with %s", longName);
    EXPECT_EQ(fromResult.size(), kMaxOpenActionNameBytes);
    EXPECT_EQ(fromResult.substr(0, 10), "Open with ");

    const std::string longFormat = std::string(1500, 'x') + "%s";
    EXPECT_EQ(FormatOpenActionName(longFormat, "A"), std::string(1023, 'x'));
}

// The limit counts bytes and cuts only between characters: a name of characters one, two,
// three and four bytes wide, ending one byte below, at and one byte above the limit, and one
// whose last character would cross it.
TEST(FormatOpenActionName, TheByteLimitKeepsWholeCharactersOfEveryWidth)
{
    struct Width {
        const char* name;
        std::string character;
    };
    const Width widths[] = {
        {"one byte", "a"},
        {"two bytes", "\xC3\xA9"},
        {"three bytes", "\xE2\x9C\x8E"},
        {"four bytes", "\xF0\x9F\x96\x8C"},
    };
    for (const Width& width : widths) {
        SCOPED_TRACE(width.name);
        const std::size_t size = width.character.size();
        for (const std::size_t end :
             {kMaxOpenActionNameBytes - 1, kMaxOpenActionNameBytes, kMaxOpenActionNameBytes + 1}) {
            SCOPED_TRACE("ending at byte " + std::to_string(end));
            // ASCII up to the last character, which ends at byte `end`.
            const std::string name = std::string(end - size, 'a') + width.character;
            const std::string expected =
                end <= kMaxOpenActionNameBytes ? name : std::string(end - size, 'a');
            EXPECT_EQ(FormatOpenActionName("%s", name), expected);
            EXPECT_EQ(FormatOpenActionName(name, ""), expected);
        }
        // Whole characters only: the longest run of them that fits.
        std::string many;
        while (many.size() < 2 * kMaxOpenActionNameBytes) {
            many += width.character;
        }
        const std::string fitted = FormatOpenActionName("%s", many);
        EXPECT_EQ(fitted.size(), kMaxOpenActionNameBytes / size * size);
        EXPECT_EQ(fitted, many.substr(0, fitted.size()));
    }
}
