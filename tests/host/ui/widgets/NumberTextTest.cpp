/*
 * Checks the text forms of numbers. FormatNumber writes the shortest plain decimal that reads back
 * to the same double, and FormatMeasurement writes points to at most three decimals. ParseNumber
 * and ParseMeasurement read only plain signed decimals, and the latter also accepts a trailing pt.
 * The last test drives the same rules through the number and measurement boxes of the test panel
 * via ITextValue.
 */
#include "host/ui/widgets/NumberText.h"

#include "host/ui/widgets/ITextValue.h"
#include "tests/host/ui/UITestSupport.h"

#include <cmath>
#include <limits>

using host::FormatMeasurement;
using host::FormatNumber;
using host::ParseMeasurement;
using host::ParseNumber;

TEST(NumberText, NumbersShowTheShortestTextThatReadsBackExactly)
{
    struct Row {
        PMReal value;
        const char* text;
    };
    // Non-finite values give empty text, -0.0 gives "0", and 1e21 is written out with all 22
    // digits.
    const Row rows[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {12.0, "12"},
        {0.1, "0.1"},
        {-3.25, "-3.25"},
        {1.0 / 3.0, "0.3333333333333333"},
        // Never an exponent.
        {1e21, "1000000000000000000000"},
        {1.5e-7, "0.00000015"},
        {std::numeric_limits<PMReal>::quiet_NaN(), ""},
        {std::numeric_limits<PMReal>::infinity(), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(FormatNumber(row.value), row.text);
    }
    // These span the extremes of double, the smallest subnormal 5e-324 and the largest finite
    // value, whose plain text runs to hundreds of digits yet must parse back exactly.
    for (PMReal value : {0.1, 2.0 / 3.0, -1234.5678, 5e-324, 1.7976931348623157e308, 72.0}) {
        EXPECT_EQ(ParseNumber(FormatNumber(value)), value) << FormatNumber(value);
    }
}

TEST(NumberText, MeasurementsShowPointsToThreeDecimals)
{
    struct Row {
        PMReal points;
        const char* text;
    };
    // Rounding happens before the sign is written, so -0.0004 rounds to zero and shows "0", not
    // "-0"; 2/3 rounds up to 0.667.
    const Row rows[] = {
        {12.0, "12"},         {12.5, "12.5"},
        {1.10, "1.1"},        {1.0 / 3.0, "0.333"},
        {2.0 / 3.0, "0.667"}, {72.125, "72.125"},
        {0.0004, "0"},        {-0.0004, "0"},
        {-7.25, "-7.25"},     {std::numeric_limits<PMReal>::infinity(), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(FormatMeasurement(row.points), row.text);
    }
}

TEST(NumberText, OnlyPlainDecimalNumbersAreRead)
{
    struct Row {
        const char* text;
        std::optional<PMReal> number;
        std::optional<PMReal> measurement;
    };
    // Spaces around the text, a leading sign and a bare leading or trailing point are accepted;
    // exponents, commas, a second point, a doubled sign and words such as inf are not.
    const Row rows[] = {
        {"12", 12.0, 12.0},
        {"  -0.5 ", -0.5, -0.5},
        {"+5", 5.0, 5.0},
        {".5", 0.5, 0.5},
        {"5.", 5.0, 5.0},
        {"12pt", std::nullopt, 12.0},
        {"12 pt", std::nullopt, 12.0},
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {".", std::nullopt, std::nullopt},
        {"pt", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"1.2.3", std::nullopt, std::nullopt},
        {"1,5", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"--1", std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ParseNumber(row.text), row.number);
        EXPECT_EQ(ParseMeasurement(row.text), row.measurement);
    }
}

TEST_F(PanelTest, NumberAndMeasurementBoxesShowAndReadTheirValues)
{
    InterfacePtr<ITextValue> number = mPanel->Query<ITextValue>(kNumberBoxWidgetID);
    InterfacePtr<ITextValue> measurement = mPanel->Query<ITextValue>(kMeasurementBoxWidgetID);

    number->SetTextFromValue(0.1);
    measurement->SetTextFromValue(1.0 / 3.0);
    EXPECT_EQ(mPanel->Read(kNumberBoxWidgetID).mText, "0.1");
    EXPECT_FALSE(mPanel->Read(kNumberBoxWidgetID).mTextTranslatable);
    EXPECT_EQ(mPanel->Read(kMeasurementBoxWidgetID).mText, "0.333");
    bool16 valid = kFalse;
    EXPECT_EQ(number->GetTextAsValue(&valid), 0.1);
    EXPECT_TRUE(valid);
    // The box reads back its text, not the value set, so 1/3 comes back as 0.333.
    EXPECT_EQ(measurement->GetTextAsValue(), 0.333);

    ASSERT_TRUE(mPanel->Type(kNumberBoxWidgetID, "abc"));
    ASSERT_TRUE(mPanel->Type(kMeasurementBoxWidgetID, "7.5pt"));
    // Unreadable text gives 0.0 with valid false, and the widget state then holds no value.
    EXPECT_EQ(number->GetTextAsValue(&valid), 0.0);
    EXPECT_FALSE(valid);
    EXPECT_EQ(measurement->GetTextAsValue(&valid), 7.5);
    EXPECT_TRUE(valid);
    EXPECT_EQ(mPanel->Read(kMeasurementBoxWidgetID).mValue, 7.5);
    EXPECT_EQ(mPanel->Read(kNumberBoxWidgetID).mValue, std::nullopt);
}
