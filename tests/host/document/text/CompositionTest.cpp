/*
 * Tests text composition in documents through the CompositionTest fixture, which adds text frames
 * at (10, 200), types into their stories and applies attributes over a whole story. The results
 * are read through CompositionActions::DescribeColumns, which writes each column as its [start,
 * end) span followed by "fits" or "overset". Other tests read through the frame's hierarchy, the
 * column and frame-list interfaces, and the composed-lines strand with its line iterator. Some
 * tests check that each edit, resize, link or undo shows at the next query, and one that a
 * column's answers keep no composition on the heap. Others check the runs, advances and rectangles
 * of lines.
 */
#include "host/core/ids/CompositionIDs.h"
#include "host/document/layout/IFrameData.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/text/ITextFrameStory.h"
#include "host/document/text/attributes/TextAttributes.h"
#include "host/document/text/composition/ComposedLineIterator.h"
#include "host/document/text/composition/IComposedLine.h"
#include "host/document/text/composition/IComposedLineStrand.h"
#include "host/document/text/composition/IFrameList.h"
#include "host/document/text/composition/ITextColumn.h"
#include "host/document/text/composition/StoryComposition.h"
#include "host/testkit/CompositionActions.h"
#include "host/testkit/LayoutActions.h"
#include "tests/host/document/text/TextTestSupport.h"

#include <cstddef>
#include <memory>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// Set when either GCC's __SANITIZE_ADDRESS__ or Clang's address_sanitizer feature is on; it
// selects how LiveHeapBytes counts.
#define VL_TEST_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VL_TEST_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef VL_TEST_ADDRESS_SANITIZER
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

// Composition in documents: the columns of text frames and their spans, threads, overset, the
// frame list, and the composed lines with their runs and geometry (12 pt text: 6 pt a Latin
// character, lines 14.4 pt high).
namespace CompositionActions = host::CompositionActions;

// Each test builds its own frames and stories in mLayout; undo counts and db() come from TextTest.
class CompositionTest : public TextTest {
protected:
    // A text frame at (10, 200) of the given size, filled with `text` when it is given.
    UIDRef AddFrame(PMReal width, PMReal height, int32 columns = 1, const std::string& text = "")
    {
        // Frames are placed with their left at 10 and top at 200, so a first line's transform is
        // (10, 214.4).
        const UIDRef frame =
            mLayout.AddTextFrame(PMRect(10, 200, 10 + width, 200 + height), columns);
        // With no text, the new story holds only its end-of-story character.
        if (!text.empty()) {
            EXPECT_EQ(host::TextActions::Type(mHost, host::TextActions::StoryOf(frame), 0, text),
                      kSuccess);
        }
        return frame;
    }
    ErrorCode Apply(const UIDRef& story, ClassID attributeClass, PMReal value)
    {
        InterfacePtr<ITextModel> model(story, UseDefaultIID());
        // The range 0 to TotalLength() - 1 covers the text and leaves out the end-of-story
        // character.
        return CompositionActions::ApplyAttribute(mHost, story, 0, model->TotalLength() - 1,
                                                  attributeClass, value);
    }
    std::unique_ptr<ComposedLineIterator> Lines(const UIDRef& story) const
    {
        InterfacePtr<ITextModel> model(story, UseDefaultIID());
        // Reads the story's composed lines from its strand, iterating from index 0; a null result
        // lets tests stop with ASSERT_TRUE.
        InterfacePtr<IComposedLineStrand> strand(static_cast<IComposedLineStrand*>(
            model->QueryStrand(kComposedLinesStrandBoss, IID_ICOMPOSEDLINESTRAND)));
        return strand ? strand->NewLineIterator(0) : nullptr;
    }
};

// 20 characters make 120 pt at 12 pt, so 16 of them fill a 100 pt line (96 pt) and 4 go on a
// second line.
static const char kTwenty[] = "abcdefghijklmnopqrst";

// The bytes the process holds from the heap now (the sanitizer's count under the address
// sanitizer, which keeps the heap itself).
static std::size_t LiveHeapBytes()
{
#ifdef VL_TEST_ADDRESS_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    // uordblks is the bytes in use in the arena and hblkhd the bytes in mmapped blocks; together
    // they are the live heap.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

TEST_F(CompositionTest, ATableOfFramesThatFitOrAreOverset)
{
    struct Row {
        const char* name;
        PMReal width;
        PMReal height;
        int32 columns;
        const char* text;
        ClassID attributeClass;
        PMReal value;
        const char* expected;
    };
    // Each attribute brings the 20 characters into 20 pt. At 9 pt they take 4.5 pt each, 90 pt in
    // all. 80 % width and -0.1 em tracking both give 4.8 pt each, 96 pt. 9 pt leading gives two
    // lines in 18 pt, 50 % height 14.4 pt, and 80 % auto-leading 19.2 pt.
    const Row rows[] = {
        // 16 characters fill the first line (96 pt); the second line passes the 20 pt.
        {"20 characters at 12 pt", 100, 20, 1, kTwenty, ClassID(), 0, "[0, 16) overset"},
        {"at 9 pt they fit", 100, 20, 1, kTwenty, kTextAttrPointSizeBoss, 9, "[0, 20) fits"},
        {"at 80 % width they fit", 100, 20, 1, kTwenty, kTextAttrHorizontalScaleBoss, 0.8,
         "[0, 20) fits"},
        {"two lines at 9 pt leading fit", 100, 20, 1, kTwenty, kTextAttrLeadingBoss, 9,
         "[0, 20) fits"},
        {"two lines at 50 % height fit", 100, 20, 1, kTwenty, kTextAttrVerticalScaleBoss, 0.5,
         "[0, 20) fits"},
        {"tracking -0.1 em fits them", 100, 20, 1, kTwenty, kTextAttrTrackingBoss, -0.1,
         "[0, 20) fits"},
        {"auto-leading 80 % fits two lines", 100, 20, 1, kTwenty, kTextAttrAutoLeadingBoss, 0.8,
         "[0, 20) fits"},
        // Two columns of 100 pt (212 - 12 pt gutter).
        {"a second column goes on", 212, 20, 2, "abcdefghijklmnopqrstuvwxyz0123", ClassID(), 0,
         "[0, 16) [16, 30) fits"},
        {"two columns still overset", 212, 20, 2, "abcdefghijklmnopqrstuvwxyz0123456789", ClassID(),
         0, "[0, 16) [16, 32) overset"},
        // Two full lines of 14.4 pt in 28.8 pt: the column ends at the story's end.
        {"ending exactly at the story's end", 100, 28.8, 1, "abcdefghijklmnopABCDEFGHIJKLMNOP",
         ClassID(), 0, "[0, 32) fits"},
        {"an empty story", 100, 20, 1, "", ClassID(), 0, "[0, 0) fits"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const UIDRef frame = AddFrame(row.width, row.height, row.columns, row.text);
        // Rows with ClassID() are composed with the story's defaults.
        if (row.attributeClass.IsValid()) {
            ASSERT_EQ(Apply(host::TextActions::StoryOf(frame), row.attributeClass, row.value),
                      kSuccess);
        }
        EXPECT_EQ(CompositionActions::DescribeColumns(frame), row.expected);
    }
}

TEST_F(CompositionTest, AThreadedFrameContinuesTheStoryAndTakesTheOverset)
{
    // 36 characters, of which 16 fit the first 100 x 20 frame.
    const UIDRef first = AddFrame(100, 20, 1, "abcdefghijklmnopqrstuvwxyz0123456789");
    const UIDRef second = AddFrame(100, 20);
    EXPECT_EQ(CompositionActions::DescribeColumns(first), "[0, 16) overset");
    // Linking passes the overset on: the second frame takes the next 16 and the last 4 stay
    // overset.
    ASSERT_EQ(CompositionActions::Link(mHost, first, second), kSuccess);
    EXPECT_EQ(CompositionActions::DescribeColumns(first), "[0, 16) fits");
    EXPECT_EQ(CompositionActions::DescribeColumns(second), "[16, 32) overset");
    // The last frame alone reports the overset text.
    const UIDRef story = host::TextActions::StoryOf(first);
    ASSERT_EQ(Apply(story, kTextAttrPointSizeBoss, 9), kSuccess);
    // At 9 pt, 4.5 pt a character, 22 fit a 100 pt line (99 pt), and the second frame takes the
    // remaining 14.
    EXPECT_EQ(CompositionActions::DescribeColumns(first), "[0, 22) fits");
    EXPECT_EQ(CompositionActions::DescribeColumns(second), "[22, 36) fits");
}

TEST_F(CompositionTest, EveryChangeShowsAtTheNextQuery)
{
    const UIDRef frame = AddFrame(100, 20, 1, kTwenty);
    const UIDRef story = host::TextActions::StoryOf(frame);
    EXPECT_EQ(CompositionActions::DescribeColumns(frame), "[0, 16) overset");
    // Wider: one line.
    ASSERT_EQ(host::LayoutActions::Resize(mHost, UIDList(frame), 120, 20, PMRect::kTopLeft),
              kSuccess);
    // At 120 pt the 20 characters fill the line exactly, 20 x 6 = 120.
    EXPECT_EQ(CompositionActions::DescribeColumns(frame), "[0, 20) fits");
    // More text.
    ASSERT_EQ(host::TextActions::Type(mHost, story, 20, "uvwxy"), kSuccess);
    // With 25 characters, the first 20 fill the line and the last 5 are overset.
    EXPECT_EQ(CompositionActions::DescribeColumns(frame), "[0, 20) overset");
    // Smaller text.
    ASSERT_EQ(Apply(story, kTextAttrPointSizeBoss, 8), kSuccess);
    // At 8 pt, 4 pt a character, 25 x 4 = 100 pt fits one line.
    EXPECT_EQ(CompositionActions::DescribeColumns(frame), "[0, 25) fits");
    // Undo brings the old answers back.
    ASSERT_TRUE(mHost.Undo(db()));
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(CompositionActions::DescribeColumns(frame), "[0, 20) fits");
}

TEST_F(CompositionTest, TheFrameListAndColumnsAnswerAsTheOversetTestReadsThem)
{
    // 26 characters in two columns of 100 pt: 16 in the first and 10 in the second.
    const UIDRef frame = AddFrame(212, 20, 2, "abcdefghijklmnopqrstuvwxyz");
    // The frame has one child, the multi-column item, whose count (0x256) equals its children
    // and which gives the text model (0xCA12).
    InterfacePtr<IHierarchy> hierarchy(frame, UseDefaultIID());
    ASSERT_EQ(hierarchy->GetChildCount(), 1);
    InterfacePtr<IHierarchy> multiColumn(hierarchy->QueryChild(0));
    InterfacePtr<ITextColumnCount> count(multiColumn, UseDefaultIID());
    ASSERT_TRUE(count);
    // The column count must equal the multi-column item's child count, one child per column.
    EXPECT_EQ(count->GetColumnCount(), multiColumn->GetChildCount());
    EXPECT_EQ(count->GetColumnCount(), 2);
    InterfacePtr<IFrameTextModel> frameText(multiColumn, UseDefaultIID());
    InterfacePtr<ITextModel> model(frameText->QueryTextModel());
    ASSERT_TRUE(model);

    const int32 expectedStarts[] = {0, 16};
    const int32 expectedSpans[] = {16, 10};
    for (int32 i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        InterfacePtr<IHierarchy> child(multiColumn->QueryChild(i));
        InterfacePtr<ITextColumn> column(child, UseDefaultIID());
        ASSERT_TRUE(column);
        InterfacePtr<IFrameList> frameList(column->QueryFrameList());
        ASSERT_TRUE(frameList);
        // Each column's frame list places it at its own index and gives it back by that index.
        EXPECT_EQ(frameList->GetFrameIndex(::GetUID(child.get())), i);
        EXPECT_EQ(frameList->GetNthFrameUID(i), ::GetUID(child.get()));
        // Nothing waits to be composed; recomposing is there all the same.
        EXPECT_EQ(frameList->GetFirstDamagedFrameIndex(), frameList->GetFrameCount());
        EXPECT_TRUE(InterfacePtr<IFrameListComposer>(frameList, UseDefaultIID()));
        InterfacePtr<ITextModel> columnModel(column->QueryTextModel());
        // All columns share the story's one text model.
        EXPECT_EQ(columnModel.get(), model.get());
        EXPECT_EQ(column->GetTextStart(), expectedStarts[i]);
        EXPECT_EQ(column->GetTextSpan(), expectedSpans[i]);
    }
    // The last column ends at L - 1: the end-of-story character is in no span.
    EXPECT_EQ(expectedStarts[1] + expectedSpans[1], model->TotalLength() - 1);
    InterfacePtr<IFrameList> storyList(model, UseDefaultIID());
    // The story's frame list holds the columns, not the frame itself, and has no third entry.
    EXPECT_EQ(storyList->GetFrameIndex(frame.GetUID()), -1);
    EXPECT_EQ(storyList->GetNthFrameUID(2), kInvalidUID);
}

TEST_F(CompositionTest, AColumnKeepsNoCompositionAfterItsSpanIsAsked)
{
    // A tall column that shows a long story: composing it takes far more than a column's
    // interface.
    const UIDRef frame = AddFrame(100, 100000, 1, "a");
    // The frame, then its multi-column item, then the first column: the same path the previous
    // test checks.
    InterfacePtr<IHierarchy> hierarchy(frame, UseDefaultIID());
    InterfacePtr<IHierarchy> multiColumn(hierarchy->QueryChild(0));
    InterfacePtr<IHierarchy> child(multiColumn->QueryChild(0));
    InterfacePtr<ITextColumn> column(child, UseDefaultIID());
    ASSERT_TRUE(column);
    // The first question makes the column's parts; the story is then made long.
    EXPECT_EQ(column->GetTextSpan(), 1);
    std::string text;
    // 400 x 20 = 8000 characters; at 16 a line that is 500 lines, 7200 pt, well inside the 100000
    // pt column.
    for (int i = 0; i < 400; ++i) {
        text += kTwenty;
    }
    const UIDRef story = host::TextActions::StoryOf(frame);
    ASSERT_EQ(host::TextActions::Type(mHost, story, 1, text), kSuccess);
    InterfacePtr<ITextModel> model(story, UseDefaultIID());

    std::size_t composing = 0;
    {
        // The block frees the composition before the next measurement, so composing is what one
        // full composition holds.
        const std::size_t before = LiveHeapBytes();
        const host::StoryComposition composition = host::ComposeStory(model.get());
        composing = LiveHeapBytes() - before;
        ASSERT_EQ(composition.mComposition.mColumns.size(), 1u);
    }
    // Below 16384 bytes the measurement would be too small for the bound below to tell a kept
    // composition from noise.
    ASSERT_GT(composing, 16384u);
    const std::size_t before = LiveHeapBytes();
    EXPECT_EQ(column->GetTextStart(), 0);
    // 8001: the story's 8002 characters less the end-of-story character.
    EXPECT_EQ(column->GetTextSpan(), model->TotalLength() - 1);
    // What the answers took is given back: at most a few bytes stay, not the composition.
    const std::size_t after = LiveHeapBytes();
    // Growth must stay below an eighth of a full composition; shrinking counts as zero.
    EXPECT_LT(after > before ? after - before : 0, composing / 8) << "composing took " << composing;
}

TEST_F(CompositionTest, TheRunsOfEveryLineAddUpToItsWidthAndMarkersAddNothing)
{
    const UIDRef frame = AddFrame(100, 200);
    const UIDRef story = host::TextActions::StoryOf(frame);
    std::vector<XMLReference> elements;
    // Text inside [tag|...] becomes tagged elements; any kTextMarker characters this adds to the
    // story must take no width.
    ASSERT_EQ(host::TextActions::Fill(mHost, story,
                                      "Price: [vl-field-amount|4980] JPY, [vl-field-name|Folding "
                                      "chair with a long name]",
                                      &elements),
              kSuccess);
    // Part of the first line is set at 20 pt, so the runs split where the size changes.
    ASSERT_EQ(CompositionActions::ApplyAttribute(mHost, story, 3, 9, kTextAttrPointSizeBoss, 20),
              kSuccess);
    std::unique_ptr<ComposedLineIterator> lines = Lines(story);
    ASSERT_TRUE(lines);
    // The text needs at least three lines in a frame 100 pt wide.
    ASSERT_GE(lines->CountLines(), 3);
    InterfacePtr<ITextModel> model(story, UseDefaultIID());
    int32 expectedStart = 0;
    int32 lineCount = 0;
    for (InterfacePtr<IComposedLine> line(lines->QueryFirstLineAt(0)); line;
         line = InterfacePtr<IComposedLine>(lines->QueryNextLine())) {
        SCOPED_TRACE(lineCount++);
        // Lines follow one another with no gap or overlap in the text.
        EXPECT_EQ(line->GetTextStart(), expectedStart);
        expectedStart += line->GetTextSpan();
        InterfacePtr<IRunList> runs(line, UseDefaultIID());
        ASSERT_TRUE(runs);
        PMReal sum = 0.0;
        int32 runStart = line->GetTextStart();
        for (int32 r = 0; r < runs->CountRuns(); ++r) {
            InterfacePtr<IComposedRun> run(static_cast<IComposedRun*>(runs->QueryRun(r)));
            InterfacePtr<IGlyphAdvances> advances(run, UseDefaultIID());
            ASSERT_TRUE(advances);
            EXPECT_EQ(run->GetTextStart(), runStart);
            // A run's x is the sum of every advance before it on the line, so runs lie side by
            // side.
            EXPECT_DOUBLE_EQ(run->GetXPosition(), sum);
            ASSERT_EQ(advances->CountAdvances(), run->GetLength());
            for (int32 k = 0; k < run->GetLength(); ++k) {
                const UTF32TextChar c = model->GetChar(run->GetTextStart() + k);
                if (c == ITextModel::kTextMarker) {
                    EXPECT_EQ(advances->GetAdvance(k), 0.0);
                }
                sum += advances->GetAdvance(k);
            }
            runStart += run->GetLength();
        }
        // The runs together cover exactly the line's span.
        EXPECT_EQ(runStart, line->GetTextStart() + line->GetTextSpan());
        EXPECT_NEAR(sum, line->GetWidth(), 1e-9);
        EXPECT_LE(line->GetWidth(), 100 + 10);
    }
    // Every index but the end of story is on a line.
    EXPECT_EQ(expectedStart, model->TotalLength() - 1);
}

// The rectangles of a range, line by line, walked as the difference marks walk them.
static std::vector<PMRect> LineRects(ComposedLineIterator& lines, int32 start, int32 end)
{
    std::vector<PMRect> rects;
    // Starts at the line holding start and stops at the first line whose start passes end, so a
    // line starting exactly at end is still walked.
    for (InterfacePtr<IComposedLine> line(lines.QueryFirstLineAt(start)); line;
         line = InterfacePtr<IComposedLine>(lines.QueryNextLine())) {
        const int32 lineStart = line->GetTextStart();
        if (lineStart > end) {
            break;
        }
        // A line wholly inside the range keeps these: its full width from the line's x.
        PMReal xStart = line->GetXPosition();
        PMReal width = line->GetWidth();
        InterfacePtr<IRunList> runs(line, UseDefaultIID());
        for (int32 r = 0; r < runs->CountRuns(); ++r) {
            InterfacePtr<IComposedRun> run(static_cast<IComposedRun*>(runs->QueryRun(r)));
            InterfacePtr<IGlyphAdvances> advances(run, UseDefaultIID());
            const int32 runStart = run->GetTextStart();
            // Runs that end at or before start are skipped.
            if (runStart + run->GetLength() <= start) {
                continue;
            }
            if (runStart > end) {
                break;
            }
            if (runStart == start) {
                xStart = run->GetXPosition();
            }
            PMReal cursor = run->GetXPosition();
            PMReal xEnd = cursor;
            // k stops at end - runStart, so index end itself is left out, while advances before
            // start move xStart to where the range begins: start 2 in a run from 0 at 6 pt gives
            // xStart 12.
            for (int32 k = 0; k < run->GetLength() && k != end - runStart; ++k) {
                xEnd += advances->GetAdvance(k);
                if (k < start - runStart) {
                    cursor += advances->GetAdvance(k);
                    xStart = cursor;
                }
            }
            // The width comes from the last run walked on the line, measured from xStart.
            width = xEnd - xStart;
        }
        const PMMatrix transform = line->GetTransform();
        // The transform's Ty is the line's bottom, so the rectangle reaches one line height up
        // from it; Tx is the frame's left edge.
        rects.emplace_back(transform.Tx() + xStart, transform.Ty() - line->GetHeight(),
                           transform.Tx() + xStart + width, transform.Ty());
    }
    return rects;
}

TEST_F(CompositionTest, ARangeOverThreeLinesGivesThreeRectanglesInPasteboardCoordinates)
{
    // Lines of 16 characters in a frame at (10, 200): "abcdefghijklmnop" and so on.
    const UIDRef frame =
        AddFrame(100, 100, 1, "abcdefghijklmnopABCDEFGHIJKLMNOPabcdefghijklmnopABCD");
    std::unique_ptr<ComposedLineIterator> lines = Lines(host::TextActions::StoryOf(frame));
    ASSERT_TRUE(lines);
    // 52 characters: three full lines of 16 and 4 on the fourth, with the end-of-story character
    // at 52.
    ASSERT_EQ(lines->CountLines(), 4);
    InterfacePtr<IComposedLine> first(lines->QueryFirstLineAt(0));
    // x is the frame's left, and y is the first line's bottom, 200 + 14.4.
    EXPECT_EQ(first->GetTransform().GetTranslation(), PMPoint(10, 200 + 14.4));
    EXPECT_DOUBLE_EQ(first->GetHeight(), 14.4);
    EXPECT_DOUBLE_EQ(first->GetWidth(), 96);

    // From the 3rd character of line 1 to the 5th of line 3.
    const std::vector<PMRect> three = LineRects(*lines, 2, 36);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0], PMRect(22, 200, 106, 214.4));
    EXPECT_EQ(three[1], PMRect(10, 214.4, 106, 228.8));
    EXPECT_EQ(three[2], PMRect(10, 228.8, 34, 243.2));
    // Inside one line: one rectangle.
    const std::vector<PMRect> one = LineRects(*lines, 17, 19);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], PMRect(16, 214.4, 28, 228.8));
    // Text that no line holds: the end-of-story character.
    EXPECT_FALSE(InterfacePtr<IComposedLine>(lines->QueryFirstLineAt(52)));
}

TEST_F(CompositionTest, LinesOfAMovedFrameMoveWithIt)
{
    const UIDRef frame = AddFrame(100, 100, 1, "abc");
    // Moving by (5, 7) shifts the first line's translation from (10, 214.4) to (15, 221.4).
    ASSERT_EQ(host::LayoutActions::MoveBy(mHost, UIDList(frame), 5, 7), kSuccess);
    std::unique_ptr<ComposedLineIterator> lines = Lines(host::TextActions::StoryOf(frame));
    // Index 1 lies on the single line that holds "abc".
    InterfacePtr<IComposedLine> line(lines->QueryFirstLineAt(1));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->GetTransform().GetTranslation(), PMPoint(15, 207 + 14.4));
    EXPECT_EQ(line->GetTextSpan(), 3);
}

TEST_F(CompositionTest, ChangingTheColumnCountRecomposesAndUndoes)
{
    const UIDRef frame = AddFrame(212, 20, 1, "abcdefghijklmnopqrstuvwxyz0123");
    // One column 212 pt wide holds 30 characters on one line.
    EXPECT_EQ(CompositionActions::DescribeColumns(frame), "[0, 30) fits");
    const int32 steps = UndoCount();
    // Setting the column count is one undo step.
    ASSERT_EQ(CompositionActions::SetColumns(mHost, frame, 3), kSuccess);
    EXPECT_EQ(UndoCount(), steps + 1);
    // Three columns of (212 - 24) / 3 = 62.67 pt: 10 characters each.
    EXPECT_EQ(CompositionActions::DescribeColumns(frame), "[0, 10) [10, 20) [20, 30) fits");
    // Two columns of 100 pt: 16 characters, then 14.
    ASSERT_EQ(CompositionActions::SetColumns(mHost, frame, 2), kSuccess);
    EXPECT_EQ(CompositionActions::DescribeColumns(frame), "[0, 16) [16, 30) fits");
    // Each undo restores the spans of the count before it.
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(CompositionActions::DescribeColumns(frame), "[0, 10) [10, 20) [20, 30) fits");
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(CompositionActions::DescribeColumns(frame), "[0, 30) fits");

    struct Row {
        const char* name;
        UIDRef item;
        int32 count;
    };
    // Each of these refusals must leave the one-column frame as the undos left it, which the last
    // check confirms.
    const Row refused[] = {
        {"no columns", frame, 0},
        {"too many columns", frame, 41},
        {"not a text frame", mLayout.AddGraphicFrame(PMRect(0, 0, 10, 10)), 2},
    };
    for (const Row& row : refused) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CompositionActions::SetColumns(mHost, row.item, row.count), kFailure);
    }
    EXPECT_EQ(CompositionActions::DescribeColumns(frame), "[0, 30) fits");
}
