/*
 * Tests PMRect, built as left, top, right and bottom. GetPoint finds the corners, edge middles and
 * centre. IsEmpty is true when a side is not positive, and Union ignores empty rectangles.
 * operator== allows a small tolerance, while IsEmpty does not.
 */
#include "host/core/geometry/PMRect.h"

#include <gtest/gtest.h>

TEST(PMRect, EachPointIndexNamesItsPoint)
{
    // Across 10..50 and down 20..100, so every middle falls at 30 across or 60 down.
    const PMRect rect(10, 20, 50, 100);
    struct Row {
        PMRect::PointIndex index;
        PMPoint expected;
    };
    const Row rows[] = {
        {PMRect::kTopMiddle, {30, 20}},     {PMRect::kLeftMiddle, {10, 60}},
        {PMRect::kBottomMiddle, {30, 100}}, {PMRect::kRightMiddle, {50, 60}},
        {PMRect::kTopLeft, {10, 20}},       {PMRect::kTopRight, {50, 20}},
        {PMRect::kBottomRight, {50, 100}},  {PMRect::kBottomLeft, {10, 100}},
        {PMRect::kCenter, {30, 60}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(rect.GetPoint(row.index), row.expected);
    }
}

TEST(PMRect, IsEmptyWhenWidthOrHeightIsNotPositive)
{
    struct Row {
        const char* name;
        PMRect rect;
        bool empty;
    };
    // A rectangle whose right is left of its left ("turned over") is empty too, even though its
    // height is positive.
    const Row rows[] = {
        {"zero", PMRect(), true},
        {"no width", PMRect(5, 0, 5, 10), true},
        {"no height", PMRect(0, 5, 10, 5), true},
        {"turned over", PMRect(10, 10, 0, 20), true},
        {"a point wide", PMRect(0, 0, 1e-9, 1), false},
        {"ordinary", PMRect(-10, -10, 10, 10), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.rect.IsEmpty(), row.empty);
    }
}

TEST(PMRect, UnionIgnoresEmptyRectangles)
{
    const PMRect r(10, 10, 20, 30);
    struct Row {
        const char* name;
        PMRect a;
        PMRect b;
        PMRect expected;
    };
    const Row rows[] = {
        {"zero start", PMRect(), r, r},
        {"empty second", r, PMRect(0, 0, 0, 50), r},
        // The zero rectangle does not pull the union towards the origin.
        {"far from the origin", PMRect(), PMRect(100, 100, 110, 120), PMRect(100, 100, 110, 120)},
        {"overlapping", r, PMRect(15, 5, 40, 12), PMRect(10, 5, 40, 30)},
        {"apart", r, PMRect(-5, 40, 0, 50), PMRect(-5, 10, 20, 50)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Union(row.a, row.b), row.expected);
        PMRect grown = row.a;
        grown.Union(row.b);
        EXPECT_EQ(grown, row.expected);
    }
}

TEST(PMRect, ComparesWithinTheTolerance)
{
    // Differences of 5e-9 compare equal while 2e-8 does not, so the tolerance lies between them.
    EXPECT_EQ(PMRect(0, 0, 10, 10), PMRect(5e-9, 0, 10, 10 - 5e-9));
    EXPECT_NE(PMRect(0, 0, 10, 10), PMRect(2e-8, 0, 10, 10));
    // FromCorners accepts the corners in either order and sorts them into left ≤ right and top ≤
    // bottom.
    EXPECT_EQ(PMRect::FromCorners(PMPoint(10, 0), PMPoint(0, 5)), PMRect(0, 0, 10, 5));
}
