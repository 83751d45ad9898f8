/*
 * Checks the unit services of a started test host: the unit list is reached through the session,
 * and the ruler unit preferences through the session's active context. One test covers the default
 * ruler units and which unit indices SetUnits accepts. The other converts sample point values into
 * each unit, formats the result, and converts it back.
 */
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/testkit/TestHost.h"
#include "host/ui/units/IUnitList.h"
#include "host/ui/units/IUnitPreferences.h"
#include "host/ui/units/UnitOfMeasure.h"

#include "host/core/strings/PMString.h"
#include <gtest/gtest.h>

namespace {

class UnitsTest : public ::testing::Test {
protected:
    // mHost is declared before mStarted, so it is built first and Start runs on a constructed
    // host; swapping the two fields would call Start on an object not yet built.
    UnitsTest() : mStarted(mHost.Start()) {}

    InterfacePtr<IUnitList> Units() const
    {
        return InterfacePtr<IUnitList>(mHost.GetSession(), UseDefaultIID());
    }
    InterfacePtr<IUnitPreferences> Preferences() const
    {
        return InterfacePtr<IUnitPreferences>(mHost.GetSession()->GetActiveContext(),
                                              UseDefaultIID());
    }

    host::TestHost mHost;
    // The start result is kept so each test asserts it before touching the session.
    bool mStarted;
};

TEST_F(UnitsTest, RulerUnitsStartInPointsAndTakeOnlyKnownUnits)
{
    ASSERT_TRUE(mStarted);
    InterfacePtr<IUnitPreferences> preferences = Preferences();
    ASSERT_TRUE(preferences);
    EXPECT_EQ(preferences->GetHorizontalUnit(), IUnitList::kPoints);
    EXPECT_EQ(preferences->GetVerticalUnit(), IUnitList::kPoints);
    EXPECT_TRUE(preferences->SetUnits(IUnitList::kMillimetres, IUnitList::kPoints));
    EXPECT_EQ(preferences->GetHorizontalUnit(), IUnitList::kMillimetres);
    EXPECT_EQ(preferences->GetVerticalUnit(), IUnitList::kPoints);
    // The list holds two units, indices 0 and 1, so 2 and -1 are refused, and the check after
    // shows a refused call leaves the horizontal unit as it was.
    EXPECT_FALSE(preferences->SetUnits(IUnitList::kPoints, 2));
    EXPECT_FALSE(preferences->SetUnits(-1, IUnitList::kPoints));
    EXPECT_EQ(preferences->GetHorizontalUnit(), IUnitList::kMillimetres);
}

TEST_F(UnitsTest, UnitsConvertFromPointsAndWriteUpToThreeDecimals)
{
    ASSERT_TRUE(mStarted);
    InterfacePtr<IUnitList> units = Units();
    ASSERT_TRUE(units);
    EXPECT_EQ(units->GetUnitCount(), 2);
    EXPECT_EQ(units->GetUnit(2), nullptr);
    EXPECT_EQ(units->GetUnit(-1), nullptr);
    struct Row {
        const char* name;
        int32 unit;
        PMReal points;
        const char* text;
    };
    const Row rows[] = {
        {"points unchanged", IUnitList::kPoints, 50, "50"},
        {"points, no trailing zeros", IUnitList::kPoints, 12.5, "12.5"},
        {"an inch in millimetres", IUnitList::kMillimetres, 72, "25.4"},
        {"50 pt in millimetres, rounded", IUnitList::kMillimetres, 50, "17.639"},
        {"nothing", IUnitList::kMillimetres, 0, "0"},
    };
    // Worked row: 50 pt is 50 / 72 of an inch, and 50 / 72 × 25.4 = 17.6388… mm, written to three
    // decimals as 17.639. The last check converts back without that rounding, so it returns 50
    // within 1e-9.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const UnitOfMeasure* unit = units->GetUnit(row.unit);
        ASSERT_NE(unit, nullptr);
        const PMString text = unit->FormatValue(unit->PointsToUnits(row.points));
        EXPECT_EQ(text.GetUTF8String(), row.text);
        EXPECT_FALSE(text.IsTranslatable());
        EXPECT_NEAR(unit->UnitsToPoints(unit->PointsToUnits(row.points)), row.points, 1e-9);
    }
}

}  // namespace
