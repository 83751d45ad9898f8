/*
 * Tests the frame manager and the numbering helpers directly, on documents that LayoutFrameTest
 * builds. The tests cover how numbered labels are found on the frame layer, how they sort, the
 * next number, and lookup by number. They also cover how the numbering command, the frame data and
 * LayoutFrameImpl store a number, and whether numbers survive a save. Calls on Manager() run
 * inside mHost->Call, after mLayout->Finish.
 */
#include "binding/document/LayerAndSwatchHelpers.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IHierarchy.h"
#include "layouttools/frames/LayoutFrameImpl.h"
#include "layouttools/frames/LayoutFrameNumbers.h"
#include "tests/layouttools/frames/LayoutFrameTestSupport.h"

namespace {

using LayoutFrameManagerTest = LayoutFrameTest;

TEST_F(LayoutFrameManagerTest, TheNextNumberFollowsTheLargest)
{
    struct Row {
        const char* name;
        std::vector<std::string> numbers;
        int32 next;
    };
    const Row rows[] = {
        {"no frames", {}, 1},
        {"the largest is not the last", {"3", "10", "7"}, 11},
        {"negative", {"-5"}, -4},
        {"none reads as a number", {"abc", "x1"}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row restarts the fixture, so every case starts from a fresh document.
        TearDown();
        SetUp();
        mHasFrameLayer = false;
        OnFrameLayer();
        PMReal top = 10;
        // Each frame goes 30 below the last, so the frames never overlap.
        for (const std::string& number : row.numbers) {
            AddFrame(number, PMRect(10, top, 60, top + 20));
            top += 30;
        }
        mLayout->Finish();
        EXPECT_EQ(mHost->Call([&] {
            // The frames are reloaded before asking for the next number.
            Manager()->ReloadLayoutFrames();
            return Manager()->NextLayoutFrameNumber();
        }),
                  row.next);
    }
}

TEST_F(LayoutFrameManagerTest, FramesSortByTheValueOfTheirNumbers)
{
    AddFrame("10", PMRect(10, 10, 60, 30));
    AddFrame("2", PMRect(10, 40, 60, 60));
    AddFrame("1", PMRect(10, 70, 60, 90));
    // A leading zero counts for nothing; equal values keep the order found.
    AddFrame("007", PMRect(10, 100, 60, 120));
    AddFrame("7", PMRect(10, 130, 60, 150));
    mLayout->Finish();
    // 007 and 7 both read as 7, so they keep the order they were added in, between 2 and 10.
    EXPECT_EQ(SortedFrames(),
              (std::vector<std::string>{"1 (10, 70, 60, 90)", "2 (10, 40, 60, 60)",
                                        "007 (10, 100, 60, 120)", "7 (10, 130, 60, 150)",
                                        "10 (10, 10, 60, 30)"}));
}

TEST_F(LayoutFrameManagerTest, NumbersReadAsTheStandardLibraryReadsThem)
{
    struct Row {
        const char* text;
        long value;
    };
    // Leading spaces are skipped, reading stops at the first non-digit, and text that starts with
    // no number reads as 0.
    const Row rows[] = {{"12", 12}, {"007", 7}, {" 12ab", 12}, {"-5", -5},
                        {"+3", 3},  {"abc", 0}, {"", 0},       {"x1", 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ReadLayoutFrameNumber(row.text), row.value);
    }
}

TEST_F(LayoutFrameManagerTest, OnlyNumberedItemsOfTheFrameLayerAreFound)
{
    // A label in a group in a group.
    OnFrameLayer();
    const UIDRef inner = AddFrame("4", PMRect(10, 10, 60, 30));
    const UIDRef other = mLayout->AddRectangle(PMRect(100, 10, 150, 30));
    InterfacePtr<IHierarchy> innerHierarchy(inner, UseDefaultIID());
    // Grouping the label's group with a rectangle nests the label two groups deep.
    mLayout->Group({UIDRef(db(), innerHierarchy->GetParentUID()), other});
    // A text frame without a number, and a numbered one on another layer.
    mLayout->AddTextFrame(PMRect(10, 40, 60, 60));
    // Frame 9 goes on an ordinary layer, so it must not be found.
    mLayout->OnLayer("Layer 1");
    AddLabel("9", PMRect(10, 70, 60, 90));
    mLayout->Finish();
    EXPECT_EQ(SortedFrames(), std::vector<std::string>{"4 (10, 10, 60, 30)"});
    // The manager's layer is the one named kLayoutFrameLayerName.
    EXPECT_EQ(mHost->Call([&] { return Manager()->GetLayerRef(); }),
              FindLayerByName(Document(), PMString(kLayoutFrameLayerName)));
}

TEST_F(LayoutFrameManagerTest, ReloadingNeverMakesTheLayer)
{
    // Without OnFrameLayer the label goes on an ordinary layer, so no frame layer exists.
    AddLabel("1", PMRect(10, 10, 60, 30));
    mLayout->Finish();
    EXPECT_TRUE(SortedFrames().empty());
    EXPECT_EQ(mHost->Call([&] { return Manager()->GetLayerRef(); }), UIDRef::gNull);
    EXPECT_EQ(mHost->Call([&] { return Manager()->NextLayoutFrameNumber(); }), 1);
    EXPECT_FALSE(mHost->Call([&] { return HasLayoutFrameLayer(nullptr, Document()); }));
    // Reloading took no undo step and made no layer.
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(LayoutFrameManagerTest, TheLaterOfTwoFramesWithOneNumberIsFound)
{
    const UIDRef first = AddFrame("3", PMRect(10, 10, 60, 30));
    const UIDRef second = AddFrame("3", PMRect(10, 40, 60, 60));
    mLayout->Finish();
    const auto found = [&](const char* number) {
        return mHost->Call([&] {
            Manager()->ReloadLayoutFrames();
            ILayoutFrame* frame = Manager()->FindLayoutFrame(PMString(number));
            return frame ? frame->GetRef() : UIDRef::gNull;
        });
    };
    EXPECT_NE(found("3"), first);
    // Both frames carry 3, and the later one is found.
    EXPECT_EQ(found("3"), second);
    EXPECT_EQ(found("4"), UIDRef::gNull);
}

TEST_F(LayoutFrameManagerTest, TheNumberCommandWritesTheStoryAndTheData)
{
    OnFrameLayer();
    const UIDRef label = mLayout->AddTextFrame(PMRect(10, 10, 60, 30));
    const UIDRef shape = mLayout->AddRectangle(PMRect(10, 40, 60, 60));
    mLayout->Finish();

    // An empty list fails without taking an undo step.
    EXPECT_EQ(NumberItems(UIDList(db()), "5"), kFailure);
    EXPECT_EQ(UndoCount(), 0);

    ASSERT_EQ(NumberItems(UIDList(label), "12"), kSuccess);
    EXPECT_EQ(StoryTextOf(label), "12");
    EXPECT_EQ(NumberOf(label), "12");
    // A successful numbering is one undo step.
    EXPECT_EQ(UndoCount(), 1);
    ASSERT_EQ(NumberItems(UIDList(label), "3"), kSuccess);
    EXPECT_EQ(StoryTextOf(label), "3");
    EXPECT_EQ(NumberOf(label), "3");

    // Anything but a text frame fails with 1 and keeps its number.
    EXPECT_EQ(NumberItems(UIDList(shape), "8"), kFailure);
    EXPECT_EQ(NumberOf(shape), "");
    // Undo reverts the last successful command, from 3 back to 12, because the failed command left
    // nothing to undo.
    ASSERT_TRUE(mHost->Undo(db()));
    EXPECT_EQ(NumberOf(label), "12");
    EXPECT_EQ(StoryTextOf(label), "12");
}

TEST_F(LayoutFrameManagerTest, StoringTheSameNumberAgainChangesNothing)
{
    const UIDRef label = mLayout->AddTextFrame(PMRect(10, 10, 60, 30));
    mLayout->Finish();
    InterfacePtr<ILayoutFrameData> data(label, UseDefaultIID());
    ASSERT_TRUE(data);
    mHost->Call([&] { data->SetNumber(WideString("5")); });
    // The first change of number dirties the database once.
    EXPECT_EQ(host::TestHost::GetDirtyCountOutsideCommands(db()), 1);
    mHost->Call([&] { data->SetNumber(WideString("5")); });
    // Storing the same number again adds nothing to the dirty count.
    EXPECT_EQ(host::TestHost::GetDirtyCountOutsideCommands(db()), 1);
    mHost->Call([&] { data->SetNumber(WideString("6")); });
    // Storing a different number dirties the database again.
    EXPECT_EQ(host::TestHost::GetDirtyCountOutsideCommands(db()), 2);
}

TEST_F(LayoutFrameManagerTest, NumberingAFrameWritesItsLabelsOnly)
{
    OnFrameLayer();
    const UIDRef shape = mLayout->AddRectangle(PMRect(10, 10, 60, 30));
    const UIDRef label = mLayout->AddTextFrame(PMRect(10, 10, 60, 30));
    const UIDRef group = mLayout->Group({shape, label});
    const UIDRef single = mLayout->AddTextFrame(PMRect(10, 40, 60, 60));
    mLayout->Finish();
    mHost->Call([&] {
        // Numbering the group writes only to its text frame, and the rectangle keeps no number.
        LayoutFrameImpl(group).SetNumber(PMString("21"));
        LayoutFrameImpl(single).SetNumber(PMString("22"));
    });
    EXPECT_EQ(NumberOf(label), "21");
    EXPECT_EQ(StoryTextOf(label), "21");
    EXPECT_EQ(NumberOf(shape), "");
    // A text frame outside a group is no frame to number.
    EXPECT_EQ(NumberOf(single), "");
    EXPECT_EQ(StoryTextOf(single), "");
}

TEST_F(LayoutFrameManagerTest, NumbersAreSavedWithTheDocument)
{
    AddFrame("2", PMRect(10, 10, 60, 30));
    AddFrame("1", PMRect(10, 40, 60, 60));
    mLayout->Finish();
    const std::string path = mHost->PathOf("frames.indd");
    ASSERT_TRUE(mHost->SaveDocumentAs(Document(), path));
    // The builder is released before the document is closed.
    mLayout.reset();
    ASSERT_TRUE(mHost->CloseDocument(mHost->GetFrontDocument()));
    IDocument* reopened = mHost->OpenDocument(path);
    ASSERT_NE(reopened, nullptr);
    // After reopening, the frames still sort by their saved numbers.
    EXPECT_EQ(SortedFrames(),
              (std::vector<std::string>{"1 (10, 40, 60, 60)", "2 (10, 10, 60, 30)"}));
}

}  // namespace
