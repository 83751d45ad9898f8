#pragma once

#include "host/core/base/Types.h"
#include "host/core/geometry/PMMatrix.h"
#include "host/core/geometry/PMPoint.h"

#include <ostream>

// The records the transform and resize commands take (ITransformCmdData, IResizeCmdData) and
// the spread bounds query. Plain copyable values; each constructor takes the values in the
// order callers write them. What each field means is stated here once; the commands refuse
// other values with error 1.

// A coordinate space: (kind, matrix). The stand-in has one space for these arguments, the
// pasteboard: kind 0 (the pasteboard) and kind 1 (the items' parents' view of it, the same here)
// both name it; other kinds are refused. The matrix maps the record's coordinates to pasteboard
// coordinates; callers pass the identity.
struct TransformSpace {
    static constexpr int32 kPasteboard = 0;
    static constexpr int32 kParent = 1;

    TransformSpace() = default;
    TransformSpace(int32 kind, const PMMatrix& matrix) : mKind(kind), mMatrix(matrix) {}

    int32 mKind = kPasteboard;
    PMMatrix mMatrix;
};

// A transformation origin: (space kind, matrix, reference kind, point kind, point). The origin is
// `mMatrix` applied to `mPoint`, in pasteboard coordinates. The space kind is as in
// TransformSpace; reference kind 0 (an explicit point) and point kind 1 (given in the record's
// space) are the only forms, as every caller passes them. Fields left out are zero.
struct TransformOrigin {
    static constexpr int32 kExplicitPoint = 0;
    static constexpr int32 kPointInSpace = 1;

    TransformOrigin() = default;
    TransformOrigin(int32 spaceKind, const PMMatrix& matrix, int32 referenceKind, int32 pointKind,
                    const PMPoint& point = PMPoint())
        : mSpaceKind(spaceKind),
          mMatrix(matrix),
          mReferenceKind(referenceKind),
          mPointKind(pointKind),
          mPoint(point)
    {}

    int32 mSpaceKind = TransformSpace::kPasteboard;
    PMMatrix mMatrix;
    int32 mReferenceKind = kExplicitPoint;
    int32 mPointKind = kPointInSpace;
    PMPoint mPoint;
};

// What a transform command does: (matrix, about, placement). The matrix is in the coordinates
// of the command's TransformSpace. Each item's pasteboard coordinates p become
//     R + L(p - R) + t     (placement other than kAbsolute: a relative change)
//     t + L(p - R)         (placement kAbsolute: the reference point lands on t)
// where L is the matrix's linear part, t its translation, and R the reference point: the
// TransformOrigin's point for `about` kOrigin (the items move together), each item's own
// pasteboard top-left for kItemTopLeft. So a translation matrix with (kOrigin, 0) moves by
// (tx, ty), a scale with (kItemTopLeft, 1) scales each item about its top-left, and a
// translation with (kItemTopLeft, kAbsolute) puts each item's top-left on (tx, ty). A scale
// about a given point: space (kParent, identity), origin (kPasteboard, identity, kExplicitPoint,
// kPointInSpace, the point), the scale matrix with (kOrigin, 0), mode kTransformWholeItems: every
// item's pasteboard coordinates scale about that point (the items keep their places relative to
// it).
struct TransformOperation {
    static constexpr int32 kOrigin = 0;
    static constexpr int32 kItemTopLeft = 1;
    static constexpr int32 kAbsolute = 8;

    TransformOperation() = default;
    explicit TransformOperation(const PMMatrix& matrix, int32 about = kOrigin, int32 placement = 0)
        : mMatrix(matrix), mAbout(about), mPlacement(placement)
    {}

    PMMatrix mMatrix;
    int32 mAbout = kOrigin;
    int32 mPlacement = 0;
};

// A size for the resize command: (kind, matrix, two unused values, dimension kind, width,
// height). Kind 2 (a size in pasteboard units, with the identity matrix) and dimension kind 1
// (width and height are the absolute new size) are the only forms, as callers pass them; the
// two values between are 0.
struct ResizeValue {
    static constexpr int32 kPasteboardSize = 2;
    static constexpr int32 kAbsoluteDimensions = 1;

    ResizeValue() = default;
    ResizeValue(int32 kind, const PMMatrix& matrix, int32 first, int32 second, int32 dimensionKind,
                PMReal width, PMReal height)
        : mKind(kind),
          mMatrix(matrix),
          mFirst(first),
          mSecond(second),
          mDimensionKind(dimensionKind),
          mWidth(width),
          mHeight(height)
    {}

    int32 mKind = kPasteboardSize;
    PMMatrix mMatrix;
    int32 mFirst = 0;
    int32 mSecond = 0;
    int32 mDimensionKind = kAbsoluteDimensions;
    PMReal mWidth = 0.0;
    PMReal mHeight = 0.0;
};

// The transform command's mode (its last value): the only mode, applying the operation to the
// items as a whole.
constexpr int32 kTransformWholeItems = 2;
