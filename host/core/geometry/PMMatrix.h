#pragma once

#include "host/core/geometry/PMPoint.h"
#include "host/core/geometry/PMRect.h"

#include <ostream>

// An affine transformation (a, b, c, d, tx, ty) that maps a point (x, y) to
//     (a * x + c * y + tx,  b * x + d * y + ty).
// The default is the identity (1, 0, 0, 1, 0, 0). A copyable value; comparisons allow
// kGeometryTolerance per element.
//
// Composition reads in the order the transformations apply: (A * B) maps p to B(A(p)). An
// item's inner-to-pasteboard matrix is therefore its inner-to-parent matrix times its parent's
// inner-to-pasteboard matrix. Composing with the identity, and translating a matrix whose linear
// part is the identity, only add the translations, so a move and the opposite move give the
// matrix back exactly whenever the sums are exact.
class PMMatrix {
public:
    constexpr PMMatrix() = default;
    constexpr PMMatrix(PMReal a, PMReal b, PMReal c, PMReal d, PMReal tx, PMReal ty)
        : mA(a), mB(b), mC(c), mD(d), mTx(tx), mTy(ty)
    {}
    static constexpr PMMatrix Translation(PMReal dx, PMReal dy)
    {
        return PMMatrix(1.0, 0.0, 0.0, 1.0, dx, dy);
    }
    static constexpr PMMatrix Scale(PMReal sx, PMReal sy)
    {
        return PMMatrix(sx, 0.0, 0.0, sy, 0.0, 0.0);
    }

    constexpr PMReal A() const { return mA; }
    constexpr PMReal B() const { return mB; }
    constexpr PMReal C() const { return mC; }
    constexpr PMReal D() const { return mD; }
    constexpr PMReal Tx() const { return mTx; }
    constexpr PMReal Ty() const { return mTy; }
    constexpr PMPoint GetTranslation() const { return PMPoint(mTx, mTy); }

    bool IsIdentity() const;
    // True when the matrix neither rotates nor shears (b and c are 0), so that it maps a
    // rectangle onto a rectangle.
    bool IsAxisAligned() const { return mB == 0.0 && mC == 0.0; }
    PMReal Determinant() const { return mA * mD - mB * mC; }

    PMPoint Transform(const PMPoint& point) const;
    // The bounding box of the four transformed corners.
    PMRect Transform(const PMRect& rect) const;
    // The same matrix without its translation, applied to a vector.
    PMPoint TransformDistance(const PMPoint& vector) const;

    // The inverse; false (and this matrix unchanged) when it has none (determinant 0).
    [[nodiscard]] bool Invert();
    // The inverse, or the identity when there is none.
    PMMatrix Inverse() const;

    friend PMMatrix operator*(const PMMatrix& first, const PMMatrix& then);
    friend bool operator==(const PMMatrix& a, const PMMatrix& b);
    friend bool operator!=(const PMMatrix& a, const PMMatrix& b) { return !(a == b); }
    friend std::ostream& operator<<(std::ostream& out, const PMMatrix& matrix);

private:
    PMReal mA = 1.0;
    PMReal mB = 0.0;
    PMReal mC = 0.0;
    PMReal mD = 1.0;
    PMReal mTx = 0.0;
    PMReal mTy = 0.0;
};

inline constexpr PMMatrix kIdentityMatrix{};
