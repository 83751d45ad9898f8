#include "binding/elements/ElementFrames.h"

#include "binding/interfaces/DataFieldElement.h"
#include "host/document/text/ITextModel.h"
#include "host/testkit/CompositionActions.h"
#include "host/testkit/LayoutActions.h"
#include "host/testkit/TextActions.h"
#include "tests/binding/CheckedShopTestSupport.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// The shop's story ("Brass desk lamp with linen shade and dimmer 12.50 1/2": the title over
// two lines, then the price and the category) in the 200 pt wide text frame at (400, 100).
class ElementFramesTest : public CheckedShopTest {
protected:
    struct Answer {
        UIDRef frame;
        PMRect bounds;
        bool overset;
    };

    // What one finder answers for each element, in the order given.
    std::vector<Answer> Ask(const std::vector<XMLReference>& elements)
    {
        return mHost.Call([&] {
            VL::ElementFrameFinder finder;
            std::vector<Answer> answers;
            for (const XMLReference& reference : elements) {
                const VL::DataFieldElement element(reference);
                answers.push_back(Answer{finder.GetFrame(element), finder.GetFrameBounds(element),
                                         finder.IsTextOverset(element)});
            }
            return answers;
        });
    }

    void ExpectAnswers(const std::vector<XMLReference>& elements,
                       const std::vector<Answer>& expected)
    {
        const std::vector<Answer> answers = Ask(elements);
        ASSERT_EQ(answers.size(), expected.size());
        for (std::size_t i = 0; i < answers.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(answers[i].frame, expected[i].frame);
            EXPECT_EQ(answers[i].bounds, expected[i].bounds);
            EXPECT_EQ(answers[i].overset, expected[i].overset);
        }
    }

    std::string Columns(const UIDRef& frame)
    {
        return mHost.Call([&] { return host::CompositionActions::DescribeColumns(frame); });
    }
};

TEST_F(ElementFramesTest, AnElementInTextIsHeldByTheFrameThatShowsIt)
{
    const PMRect text(400, 100, 600, 300);
    const std::vector<XMLReference> elements = {mPhoto, mTitle, mPrice, mCategory};
    // One frame shows the whole story; the photo's frame holds its own content.
    ExpectAnswers(elements, {{mFrame, PMRect(100, 100, 300, 400), false},
                             {mTextFrame, text, false},
                             {mTextFrame, text, false},
                             {mTextFrame, text, false}});

    // One line high and threaded into a frame on a second spread: the title begins in the
    // first frame, the price and the category are shown by the second.
    mLayout->AddSpread();
    const PMRect secondBounds(100, 1000, 300, 1100);
    const UIDRef second = mLayout->OnSpread(1).AddTextFrame(secondBounds);
    ASSERT_NE(second, UIDRef::gNull);
    ASSERT_EQ(host::LayoutActions::Resize(mHost, UIDList(mTextFrame), 200, 20, PMRect::kTopLeft),
              kSuccess);
    ASSERT_EQ(host::CompositionActions::Link(mHost, mTextFrame, second), kSuccess);
    ASSERT_EQ(Columns(second).find("overset"), std::string::npos) << Columns(second);
    const PMRect oneLine(400, 100, 600, 120);
    ExpectAnswers(elements, {{mFrame, PMRect(100, 100, 300, 400), false},
                             {mTextFrame, oneLine, false},
                             {second, secondBounds, false},
                             {second, secondBounds, false}});

    // The second frame too low for a line: the title's second line, the price and the category
    // are overset; the price and the category are held by the thread's last frame, which shows
    // that text is left over; the title by the frame it begins in.
    const PMRect tooLow(100, 1000, 300, 1010);
    ASSERT_EQ(host::LayoutActions::Resize(mHost, UIDList(second), 200, 10, PMRect::kTopLeft),
              kSuccess);
    ASSERT_NE(Columns(second).find("overset"), std::string::npos) << Columns(second);
    ExpectAnswers(elements, {{mFrame, PMRect(100, 100, 300, 400), false},
                             {mTextFrame, oneLine, true},
                             {second, tooLow, true},
                             {second, tooLow, true}});
}

TEST_F(ElementFramesTest, TextPartlyOversetIsOversetAndAnElementNothingHoldsHasNoFrame)
{
    // Only the title's first line shows: the title is overset in part.
    ASSERT_EQ(host::LayoutActions::Resize(mHost, UIDList(mTextFrame), 200, 20, PMRect::kTopLeft),
              kSuccess);
    const PMRect oneLine(400, 100, 600, 120);
    ExpectAnswers({mTitle, mCategory}, {{mTextFrame, oneLine, true}, {mTextFrame, oneLine, true}});

    // The structure's root holds no content, nor does any element above it.
    const XMLReference root =
        mHost.Call([&] { return GetDocumentRootElement(mLayout->GetDocumentRef()); });
    ExpectAnswers({root}, {{UIDRef::gNull, PMRect(0, 0, 0, 0), false}});
}

// A story of "abcdefgh ij" in a frame ten characters wide and one line high, threaded into a
// second frame: every index shows in the frame whose column holds it, the first index of the
// second column included; with the second frame too low for a line, that index is the first
// overset one.
TEST_F(ElementFramesTest, EachIndexIsShownByTheColumnThatHoldsItOrIsOverset)
{
    const UIDRef first = mLayout->AddTextFrame(PMRect(100, 500, 160, 520));
    const UIDRef second = mLayout->AddTextFrame(PMRect(200, 500, 260, 520));
    ASSERT_EQ(host::CompositionActions::Link(mHost, first, second), kSuccess);
    const UIDRef story = host::TextActions::StoryOf(first);
    ASSERT_EQ(host::TextActions::Type(mHost, story, 0, "abcdefgh ij"), kSuccess);
    ASSERT_EQ(Columns(first), "[0, 9) fits");
    const auto frameOf = [&](int32 index) {
        return mHost.Call([&] {
            InterfacePtr<ITextModel> model(story, UseDefaultIID());
            const VL::StoryFrames frames(model.get());
            return std::make_pair(frames.GetFrameShowing(index), frames.IsOverset(index));
        });
    };
    const struct {
        int32 index;
        UIDRef frame;
    } rows[] = {{0, first}, {8, first}, {9, second}, {10, second}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(frameOf(row.index), std::make_pair(row.frame, false));
    }

    ASSERT_EQ(host::LayoutActions::Resize(mHost, UIDList(second), 60, 10, PMRect::kTopLeft),
              kSuccess);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(frameOf(row.index),
                  std::make_pair(row.index < 9 ? first : second, row.index >= 9));
    }
}

// "abcdefgh ij" in a frame ten characters wide and one line high: an element whose text ends
// the line ("efgh ") is shown whole; one whose only character begins the next line ("i") is
// overset.
TEST_F(ElementFramesTest, AnElementEndingTheShownTextIsNotOverset)
{
    const UIDRef frame = mLayout->AddTextFrame(PMRect(100, 500, 160, 520));
    const UIDRef story = host::TextActions::StoryOf(frame);
    ASSERT_EQ(host::TextActions::Type(mHost, story, 0, "abcdefgh ij"), kSuccess);
    XMLReference last;
    XMLReference ending;
    ASSERT_EQ(host::TextActions::Mark(mHost, story, 9, 10, "vl-field-last", last), kSuccess);
    ASSERT_EQ(host::TextActions::Mark(mHost, story, 4, 9, "vl-field-ending", ending), kSuccess);
    const std::string columns = Columns(frame);
    // The line ends before the end marker of "efgh ".
    ASSERT_EQ(columns, "[0, 10) overset");
    const PMRect bounds(100, 500, 160, 520);
    ExpectAnswers({ending, last}, {{frame, bounds, false}, {frame, bounds, true}});
}

}  // namespace
