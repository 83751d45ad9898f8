#include "host/ui/widgets/ITextControlData.h"
#include "host/ui/widgets/IWidgetColorData.h"
#include "resources/VLID.h"
#include "tests/panels/controls/PictureControlTestSupport.h"

#include "host/core/strings/PMString.h"
#include "host/ui/views/ViewDefinition.h"
#include <gtest/gtest.h>

using panelstest::Describe;

namespace {

constexpr RGBColor kCvlInfoStaticColorTextControlViewRed{1.0, 0.0, 0.0};
constexpr RGBColor kBlue{0.0, 0.0, 1.0};
constexpr RGBColor kPaleGreen{0.8, 1.0, 0.8};

// The coloured text control (a row's name widget), 100 x 50, at (0, 0).
class ColorTextTest : public panelstest::PictureControlTest {
protected:
    ColorTextTest() : PictureControlTest(kVLInfoStaticColorTextWidgetBoss, false) {}

    InterfacePtr<IWidgetColorData> Colors() const { return WidgetData<IWidgetColorData>(); }
    void SetText(const char* text)
    {
        WidgetData<ITextControlData>()->SetString(PMString(text), kFalse, kFalse);
    }
};

}  // namespace

// The colours it paints, read back from the recording port: its background, then its text at
// (left + 4, vertical centre + 4) in the text colour of its state, an explicit colour
// anti-aliased, a colour index through the interface colours.
TEST_F(ColorTextTest, PaintsItsBackgroundAndItsTextInTheColoursOfItsState)
{
    SetInterfaceColor(5, kBlue);
    struct Row {
        const char* name;
        const char* text;
        bool highlighted;
        const char* expected;
    };
    const Row rows[] = {
        {"normal, explicit red text on pale green", "Price", false,
         "fill (0, 0, 100, 50) rgb(0.8, 1, 0.8)\n"
         "text \"Price\" at (4, 29) in DejaVu Sans 11 rgb(1, 0, 0) anti-aliased\n"},
        // The highlighted background is the selected rows' colour (no colour set for it).
        {"highlighted, interface colour 5 (blue)", "Price", true,
         "fill (0, 0, 100, 50) rgb(0.2, 0.4, 0.8)\n"
         "text \"Price\" at (4, 29) in DejaVu Sans 11 rgb(0, 0, 1)\n"},
        {"an empty text: the background only", "", false,
         "fill (0, 0, 100, 50) rgb(0.8, 1, 0.8)\n"},
    };
    Colors()->SetBackgroundRGBColor(IWidgetColorData::kNormalState, kPaleGreen);
    Colors()->SetTextRGBColor(IWidgetColorData::kNormalState,
                              kCvlInfoStaticColorTextControlViewRed);
    Colors()->SetTextColorIndex(IWidgetColorData::kHighlightedState, 5);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetText(row.text);
        Widget()->SetHighlighted(row.highlighted ? kTrue : kFalse);
        EXPECT_EQ(
            Describe(Draw(std::string("color-text-") + (row.highlighted ? "high" : "normal"))),
            row.expected);
    }
}
