/*
 * Tests PMMatrix, an affine transform with six components: A, B, C and D, and the translation Tx
 * and Ty. Transform moves points, TransformDistance leaves out the translation, and a rectangle
 * maps to the box around its mapped corners. a * b applies a first, and Invert and Inverse are
 * checked on regular and singular matrices. Pure translations must give exactly the same bits.
 */
#include "host/core/geometry/PMMatrix.h"

#include <gtest/gtest.h>

#include <cstring>

// Bit-identical, not merely within the tolerance.
static bool SameBits(const PMMatrix& a, const PMMatrix& b)
{
    // memcmp compares the stored bits, so even a rounding difference that operator== would accept
    // within its tolerance counts as a difference.
    const PMReal left[] = {a.A(), a.B(), a.C(), a.D(), a.Tx(), a.Ty()};
    const PMReal right[] = {b.A(), b.B(), b.C(), b.D(), b.Tx(), b.Ty()};
    return std::memcmp(left, right, sizeof left) == 0;
}

TEST(PMMatrix, TransformsPointsAndRectangles)
{
    const PMMatrix m(2, 0, 0, 3, 10, 20);
    // Scale 2 and 3, then move by 10 and 20: (1, 1) becomes (2, 3) and then (12, 23).
    EXPECT_EQ(m.Transform(PMPoint(1, 1)), PMPoint(12, 23));
    EXPECT_EQ(m.TransformDistance(PMPoint(1, 1)), PMPoint(2, 3));
    EXPECT_EQ(m.Transform(PMRect(0, 0, 5, 5)), PMRect(10, 20, 20, 35));
    // A quarter turn maps (x, y) to (-y, x): the box of the turned corners.
    const PMMatrix turn(0, 1, -1, 0, 0, 0);
    EXPECT_EQ(turn.Transform(PMPoint(1, 0)), PMPoint(0, 1));
    // The corners (0,0), (4,0), (4,2) and (0,2) turn into (0,0), (0,4), (-2,4) and (-2,0), whose
    // box runs from -2 to 0 across and from 0 to 4 down.
    EXPECT_EQ(turn.Transform(PMRect(0, 0, 4, 2)), PMRect(-2, 0, 0, 4));
    EXPECT_FALSE(turn.IsAxisAligned());
    EXPECT_TRUE(m.IsAxisAligned());
}

TEST(PMMatrix, ComposesInTheOrderTheTransformationsApply)
{
    const PMMatrix scale = PMMatrix::Scale(2, 2);
    const PMMatrix move = PMMatrix::Translation(10, 0);
    const PMPoint p(1, 1);
    // Scaling first gives (2, 2) and then (12, 2). Moving first gives (11, 1) and then (22, 2).
    EXPECT_EQ((scale * move).Transform(p), PMPoint(12, 2));
    EXPECT_EQ((move * scale).Transform(p), PMPoint(22, 2));
    EXPECT_EQ((scale * move).Transform(p), move.Transform(scale.Transform(p)));
}

TEST(PMMatrix, InvertsAndRefusesSingularMatrices)
{
    struct Row {
        const char* name;
        PMMatrix m;
    };
    const Row rows[] = {
        {"translation", PMMatrix::Translation(-3.5, 7)},
        {"scale and move", PMMatrix(4, 0, 0, 0.5, 1, 2)},
        {"rotation and shear", PMMatrix(0.6, 0.8, -0.8, 0.6, 5, -5) * PMMatrix(1, 0, 0.5, 1, 0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PMMatrix inverse = row.m;
        ASSERT_TRUE(inverse.Invert());
        EXPECT_EQ(row.m * inverse, PMMatrix());
        EXPECT_EQ(inverse * row.m, PMMatrix());
    }
    // The determinant 1·4 − 2·2 is 0. Invert returns false and leaves the matrix unchanged, and
    // Inverse then yields the identity.
    PMMatrix singular(1, 2, 2, 4, 0, 0);
    EXPECT_FALSE(singular.Invert());
    EXPECT_EQ(singular, PMMatrix(1, 2, 2, 4, 0, 0));
    EXPECT_EQ(singular.Inverse(), PMMatrix());
}

TEST(PMMatrix, MovingAndMovingBackGivesTheSameBits)
{
    const PMMatrix start(1, 0, 0, 1, 100.25, -40.5);
    const PMMatrix moved = start * PMMatrix::Translation(12.75, 3.125);
    // 100.25 + 12.75 and −40.5 + 3.125 are exact in binary fractions, so the sums are exactly 113
    // and −37.375.
    EXPECT_TRUE(SameBits(moved, PMMatrix(1, 0, 0, 1, 113, -37.375)));
    EXPECT_TRUE(SameBits(moved * PMMatrix::Translation(12.75, 3.125).Inverse(), start));
    EXPECT_TRUE(SameBits(start * PMMatrix(), start));
    EXPECT_TRUE(PMMatrix().IsIdentity());
}
