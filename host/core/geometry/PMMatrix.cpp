/*
 * Implements PMMatrix's mapping, inversion, composition, comparison and printing.
 * Transform(PMRect) builds on Transform(PMPoint), Inverse builds on Invert, and IsIdentity builds
 * on operator==, so every equality allows kGeometryTolerance per element.
 */
#include "host/core/geometry/PMMatrix.h"

#include <algorithm>

bool PMMatrix::IsIdentity() const
{
    return *this == PMMatrix();
}

PMPoint PMMatrix::Transform(const PMPoint& point) const
{
    return PMPoint(mA * point.X() + mC * point.Y() + mTx, mB * point.X() + mD * point.Y() + mTy);
}

PMRect PMMatrix::Transform(const PMRect& rect) const
{
    const PMPoint corners[] = {
        Transform(PMPoint(rect.Left(), rect.Top())),
        Transform(PMPoint(rect.Right(), rect.Top())),
        Transform(PMPoint(rect.Right(), rect.Bottom())),
        Transform(PMPoint(rect.Left(), rect.Bottom())),
    };
    // The box starts as the first corner and grows to hold each of the four; a 90° turn (0, 1, -1,
    // 0, 0, 0) takes (0, 0, 2, 1) to the corners (0, 0), (0, 2), (-1, 2), (-1, 0), giving (-1, 0,
    // 0, 2).
    PMRect box(corners[0].X(), corners[0].Y(), corners[0].X(), corners[0].Y());
    for (const PMPoint& corner : corners) {
        box.Left() = std::min(box.Left(), corner.X());
        box.Top() = std::min(box.Top(), corner.Y());
        box.Right() = std::max(box.Right(), corner.X());
        box.Bottom() = std::max(box.Bottom(), corner.Y());
    }
    return box;
}

PMPoint PMMatrix::TransformDistance(const PMPoint& vector) const
{
    return PMPoint(mA * vector.X() + mC * vector.Y(), mB * vector.X() + mD * vector.Y());
}

bool PMMatrix::Invert()
{
    const PMReal determinant = Determinant();
    if (determinant == 0.0) {
        return false;
    }
    if (IsAxisAligned()) {
        // Exact for the usual matrices: a pure translation inverts to the opposite one.
        const PMReal a = 1.0 / mA;
        // With b and c zero the determinant is a * d, so neither is zero here; (2, 0, 0, 4, 6, 8)
        // becomes (0.5, 0, 0, 0.25, -3, -2).
        const PMReal d = 1.0 / mD;
        *this = PMMatrix(a, 0.0, 0.0, d, -mTx * a, -mTy * d);
        return true;
    }
    const PMReal a = mD / determinant;
    const PMReal b = -mB / determinant;
    const PMReal c = -mC / determinant;
    const PMReal d = mA / determinant;
    // The new translation is the old one, put through the inverted linear part, then negated.
    const PMReal tx = -(mTx * a + mTy * c);
    const PMReal ty = -(mTx * b + mTy * d);
    *this = PMMatrix(a, b, c, d, tx, ty);
    return true;
}

PMMatrix PMMatrix::Inverse() const
{
    PMMatrix inverse = *this;
    // A singular matrix gives the identity, the same as an identity's inverse; a caller that must
    // tell them apart uses Invert.
    if (!inverse.Invert()) {
        return PMMatrix();
    }
    return inverse;
}

// Translation(1, 0) * Scale(2, 2) gives (2, 0, 0, 2, 2, 0): the origin first moves to (1, 0), then
// scales to (2, 0).
PMMatrix operator*(const PMMatrix& first, const PMMatrix& then)
{
    return PMMatrix(
        first.mA * then.mA + first.mB * then.mC, first.mA * then.mB + first.mB * then.mD,
        first.mC * then.mA + first.mD * then.mC, first.mC * then.mB + first.mD * then.mD,
        first.mTx * then.mA + first.mTy * then.mC + then.mTx,
        first.mTx * then.mB + first.mTy * then.mD + then.mTy);
}

bool operator==(const PMMatrix& a, const PMMatrix& b)
{
    return IsNearlyEqual(a.mA, b.mA) && IsNearlyEqual(a.mB, b.mB) && IsNearlyEqual(a.mC, b.mC) &&
           IsNearlyEqual(a.mD, b.mD) && IsNearlyEqual(a.mTx, b.mTx) && IsNearlyEqual(a.mTy, b.mTy);
}

std::ostream& operator<<(std::ostream& out, const PMMatrix& matrix)
{
    return out << "(" << matrix.mA << ", " << matrix.mB << ", " << matrix.mC << ", " << matrix.mD
               << ", " << matrix.mTx << ", " << matrix.mTy << ")";
}
