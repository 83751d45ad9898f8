#include "reports/DifferenceMarkFields.h"

#include "binding/differences/DocumentDifferenceCheck.h"
#include "binding/document/LayerAndSwatchHelpers.h"
#include "common/VLDocumentHelpers.h"
#include "config/IvlDataRecordSetContena.h"
#include "host/document/text/TextRange.h"
#include "host/document/text/composition/StoryComposition.h"
#include "host/testkit/TextActions.h"
#include "reports/DifferenceMarkSelection.h"
#include "tests/binding/DataFieldTestSupport.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

namespace {

// The spring catalogue with the price of one lamp and a height inside its specs bound in the
// text frame: the marks look up those two fields only, however many the data holds.
class DifferenceMarkFieldsTest : public DataFieldTest {
protected:
    void SetUp() override
    {
        DataFieldTest::SetUp();
        const UIDRef story = host::TextActions::StoryOf(mTextFrame);
        ASSERT_EQ(host::TextActions::Type(mHost, story, 0, "89.00 42 cm"), kSuccess);
        // From the end, so that the first element's markers do not move the second range.
        Bind(story, 6, 5, "//Lamps/L-100/specs/height");
        Bind(story, 0, 5, "//Lamps/L-100/price");
    }

    void Bind(const UIDRef& story, int32 start, int32 length, const std::string& path)
    {
        TF::Field* field = FieldAt(path);
        ASSERT_NE(field, nullptr) << path;
        EXPECT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) {
                      return cmds.CreateTextElement(InDesign::TextRange(story, start, length),
                                                    WideString(), FormatOf(field), field, nullptr);
                  }),
                  kSuccess);
    }

    DifferenceMarkWalk Draw(std::int32_t selection)
    {
        return mHost.Call([&] {
            const UIDRef layer = RecreateLayer(GetFrontDocument(), PMString("Marks"));
            InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
            return DrawFieldDifferenceMarks(layer, *data, *data->GetDataManager(), selection);
        });
    }
};

TEST_F(DifferenceMarkFieldsTest, OnlyTheFieldsBoundInTheDocumentAreLookedUp)
{
    struct Row {
        const char* mName;
        std::int32_t mSelection;
        std::size_t mDrawn;
    };
    // Before a check nothing is recorded, so every field counts as data only: a difference.
    const Row rows[] = {
        {"differences", kMarkDifferingFields, 2},
        {"agreements", kMarkAgreeingFields, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mName);
        const DifferenceMarkWalk walk = Draw(row.mSelection);
        // Of the catalogue's three records only the bound lamp is walked, its six fields ...
        EXPECT_EQ(walk.mRecordsWalked, 1U) << walk;
        EXPECT_EQ(walk.mFieldsVisited, 6U) << walk;
        // ... and only the two bound ones are looked up.
        EXPECT_EQ(walk.mFieldsLookedUp, 2U) << walk;
        EXPECT_EQ(walk.mMarksDrawn, row.mDrawn) << walk;
    }
}

// Each of the story's two marks reads its text's lines (a composition each); the frames that
// show the story are read once for both (a composition of its column's start and one of its
// span), not once per mark: the marks change no story. Both drawings, the report menu's and the
// document check's, share that.
TEST_F(DifferenceMarkFieldsTest, AStorysFramesAreReadOnceForAllItsMarks)
{
    struct Row {
        const char* mName;
        std::function<void()> mDraw;
    };
    const Row rows[] = {
        {"the report menu's differences", [&] { (void)Draw(kMarkDifferingFields); }},
        {"the document check's marks",
         [&] { (void)mHost.Call([] { return DrawDocumentDifferenceMarks(); }); }},
    };
    constexpr std::size_t kMarks = 2;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mName);
        const std::size_t before = host::CountStoryCompositions();
        row.mDraw();
        EXPECT_LE(host::CountStoryCompositions() - before, kMarks + 2);
    }
}

}  // namespace
