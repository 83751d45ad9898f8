#include "host/document/text/composition/Composer.h"

#include "host/core/strings/StringUtils.h"
#include "host/core/strings/WideString.h"
#include "host/document/text/attributes/AttributeRuns.h"

#include <gtest/gtest.h>

#include <sstream>

// The composer on its own: breaking lines, filling columns, advances and runs, worked out by
// hand from the rules in Composer.h (12 pt: 6 pt a Latin character, 12 pt a CJK one, lines
// 14.4 pt high).
namespace {

// A story of `text` (its end-of-story character added) with the attributes of `runs` applied.
struct Story {
    std::u32string mText;
    AttributeRuns mRuns;
};

Story MakeStory(const std::u32string& text, const TextAttributes& attributes = TextAttributes())
{
    Story story{text + U'\r', AttributeRuns(static_cast<int32>(text.size()) + 1)};
    story.mRuns.Apply(0, static_cast<int32>(text.size()), attributes);
    return story;
}

// The lines as the text they hold, separated by "|", markers shown as "^" and line ends as "~".
std::string DescribeLines(const Story& story, const host::Composition& composition)
{
    std::u32string shown;
    for (const host::ComposedLine& line : composition.mLines) {
        if (!shown.empty()) {
            shown.push_back(U'|');
        }
        for (int32 i = line.mStart; i < line.mStart + line.mSpan; ++i) {
            const char32_t c = story.mText[static_cast<std::size_t>(i)];
            shown.push_back(c == 0xFEFF ? U'^' : c == U'\r' ? U'~' : c);
        }
    }
    return StringUtils::ConvertWideStringToUTF8(WideString(shown));
}

std::string DescribeColumns(const host::Composition& composition)
{
    std::ostringstream out;
    for (const host::ComposedColumn& column : composition.mColumns) {
        out << "[" << column.mStart << ", " << column.mStart + column.mSpan << ") ";
    }
    out << (composition.mOverset ? "overset" : "fits");
    return out.str();
}

}  // namespace

TEST(Composer, BreaksLinesAtSpacesBetweenCJKCharactersAndAtLineEnds)
{
    struct Row {
        const char* name;
        std::u32string text;
        PMReal width;
        const char* lines;
    };
    const Row rows[] = {
        {"after the last space that fits", U"abcd efgh ijkl mnop", 60, "abcd efgh |ijkl mnop"},
        // Ten characters fill 60 pt exactly; the space after them hangs.
        {"a space that does not fit hangs", U"abcdefghij klm", 60, "abcdefghij |klm"},
        {"a word without a break is cut", U"abcdefghijklmnop", 60, "abcdefghij|klmnop"},
        {"between CJK characters", U"漢字漢字漢字漢字", 50, "漢字漢字|漢字漢字"},
        // "b" does not fit; the last break opportunity lies between the two ideographs.
        {"back to the last break between CJK", U"漢字ab", 30, "漢|字ab"},
        {"never between Latin and CJK", U"ab漢字", 20, "ab|漢|字"},
        {"paragraph returns", U"ab\rcd\u2029ef", 100, "ab~|cd\u2029|ef"},
        {"an empty paragraph takes a line", U"ab\r\rcd", 100, "ab~|~|cd"},
        {"markers take no room", U"\uFEFFabcdefghij\uFEFF", 60, "^abcdefghij^"},
        // The markers after the break stay on the first line: nothing but markers follows.
        {"markers at the end join the last line", U"abcdefghij\r\uFEFF\uFEFF", 60, "abcdefghij~^^"},
        {"markers before a cut stay on the earlier line", U"abcdefghij\uFEFFk", 60,
         "abcdefghij^|k"},
        {"the first character always goes on", U"漢字", 5, "漢|字"},
        {"a text of markers only is one line", U"\uFEFF\uFEFF", 60, "^^"},
        {"an empty story has no lines", U"", 60, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Story story = MakeStory(row.text);
        const host::Composition composition =
            host::Compose(story.mText, story.mRuns, {host::ColumnShape{row.width, 1000}});
        EXPECT_EQ(DescribeLines(story, composition), row.lines);
        EXPECT_FALSE(composition.mOverset);
    }
}

TEST(Composer, ColumnsTakeWholeLinesWhileTheyFitAndTheRestIsOverset)
{
    struct Row {
        const char* name;
        std::u32string text;
        std::vector<host::ColumnShape> columns;
        const char* expected;
    };
    const std::u32string twenty = U"abcdefghijklmnopqrst";
    const Row rows[] = {
        // 16 characters fill a line of 96 pt; a second line (28.8 pt) passes 20 pt.
        {"one column, overset", twenty, {{100, 20}}, "[0, 16) overset"},
        {"two lines fit exactly", twenty, {{100, 28.8}}, "[0, 20) fits"},
        {"the next column goes on", twenty, {{100, 20}, {100, 20}}, "[0, 16) [16, 20) fits"},
        {"a column too low for a line stays empty",
         twenty,
         {{100, 10}, {100, 20}},
         "[0, 0) [0, 16) overset"},
        {"columns after the text start at its end",
         U"abc",
         {{100, 20}, {100, 20}},
         "[0, 3) [3, 3) fits"},
        {"no column at all", U"abc", {}, "overset"},
        // Each column composes at its own width: 10 characters, then 16.
        {"columns of different widths", twenty, {{60, 20}, {100, 20}}, "[0, 10) [10, 20) fits"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Story story = MakeStory(row.text);
        EXPECT_EQ(DescribeColumns(host::Compose(story.mText, story.mRuns, row.columns)),
                  row.expected);
    }
}

TEST(Composer, AttributesSetAdvancesAndLineHeights)
{
    struct Row {
        const char* name;
        ClassID attributeClass;
        PMReal value;
        PMReal latinAdvance;
        PMReal cjkAdvance;
        PMReal lineHeight;
    };
    const Row rows[] = {
        {"story defaults", kTextAttrTrackingBoss, 0.0, 6.0, 12.0, 14.4},
        {"point size", kTextAttrPointSizeBoss, 10.0, 5.0, 10.0, 12.0},
        {"horizontal scale", kTextAttrHorizontalScaleBoss, 0.5, 3.0, 6.0, 14.4},
        {"vertical scale", kTextAttrVerticalScaleBoss, 0.5, 6.0, 12.0, 7.2},
        // 0.1 em at 12 pt adds 1.2 pt to every character.
        {"tracking", kTextAttrTrackingBoss, 0.1, 7.2, 13.2, 14.4},
        {"leading", kTextAttrLeadingBoss, 9.0, 6.0, 12.0, 9.0},
        {"negative leading is auto", kTextAttrLeadingBoss, -5.0, 6.0, 12.0, 14.4},
        {"auto-leading", kTextAttrAutoLeadingBoss, 1.5, 6.0, 12.0, 18.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TextAttributes attributes;
        attributes.Set(row.attributeClass, row.value);
        const Story story = MakeStory(U"a漢\uFEFF", attributes);
        const host::Composition composition =
            host::Compose(story.mText, story.mRuns, {host::ColumnShape{1000, 1000}});
        ASSERT_EQ(composition.mLines.size(), 1u);
        EXPECT_DOUBLE_EQ(composition.mAdvances[0], row.latinAdvance);
        EXPECT_DOUBLE_EQ(composition.mAdvances[1], row.cjkAdvance);
        EXPECT_EQ(composition.mAdvances[2], 0.0);
        // The end-of-story character takes no room either.
        EXPECT_EQ(composition.mAdvances[3], 0.0);
        EXPECT_DOUBLE_EQ(composition.mLines[0].mHeight, row.lineHeight);
        EXPECT_DOUBLE_EQ(composition.mLines[0].mWidth, row.latinAdvance + row.cjkAdvance);
    }
}

TEST(Composer, ALineIsAsHighAsItsTallestCharacterAndItsRunsFollowTheAttributes)
{
    // "ab" at 12 pt, "cd" at 24 pt, "ef" at 12 pt on one line.
    Story story = MakeStory(U"abcdef");
    TextAttributes large;
    large.Set(kTextAttrPointSizeBoss, 24.0);
    story.mRuns.Apply(2, 2, large);
    const host::Composition composition =
        host::Compose(story.mText, story.mRuns, {host::ColumnShape{1000, 1000}});
    ASSERT_EQ(composition.mLines.size(), 1u);
    const host::ComposedLine& line = composition.mLines[0];
    EXPECT_DOUBLE_EQ(line.mHeight, 28.8);
    EXPECT_DOUBLE_EQ(line.mBottom, 28.8);
    const std::vector<host::ComposedRun> runs = host::RunsOfLine(composition, line, story.mRuns);
    ASSERT_EQ(runs.size(), 3u);
    const int32 starts[] = {0, 2, 4};
    const PMReal xs[] = {0.0, 12.0, 36.0};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].mStart, starts[i]);
        EXPECT_EQ(runs[i].mLength, 2);
        EXPECT_DOUBLE_EQ(runs[i].mX, xs[i]);
    }
    EXPECT_DOUBLE_EQ(line.mWidth, 48.0);
}

TEST(Composer, FullWidthCoversIdeographsKanaAndFullWidthForms)
{
    for (char32_t c : {U'漢', U'あ', U'カ', U'。', U'Ａ', U'\U00020000'}) {
        EXPECT_TRUE(host::IsFullWidth(c)) << static_cast<uint32>(c);
    }
    for (char32_t c : {U'a', U' ', U'é', U'한', U'\uFEFF'}) {
        EXPECT_FALSE(host::IsFullWidth(c)) << static_cast<uint32>(c);
    }
}
