#pragma once

#include "host/core/geometry/PMRect.h"

#include <ostream>

// The geometry values of the XML report: a real number, a point, a size and a rectangle kept as
// left, top, width and height. Plain copyable values; a rectangle made without values is all
// zero.

class NReal {
public:
    NReal() = default;
    // Implicit, so that geometry code reads like arithmetic on doubles.
    NReal(double value) : value(value) {}
    virtual ~NReal() = default;
    NReal(const NReal&) = default;
    NReal& operator=(const NReal&) = default;

    double value = 0.0;
};

class NRealPoint {
public:
    NRealPoint() = default;
    NRealPoint(NReal x, NReal y) : x(x), y(y) {}
    virtual ~NRealPoint() = default;
    NRealPoint(const NRealPoint&) = default;
    NRealPoint& operator=(const NRealPoint&) = default;

    NReal x;
    NReal y;
};

class NRealSize {
public:
    NRealSize() = default;
    NRealSize(NReal width, NReal height) : width(width), height(height) {}
    virtual ~NRealSize() = default;
    NRealSize(const NRealSize&) = default;
    NRealSize& operator=(const NRealSize&) = default;

    NReal width;
    NReal height;
};

class NRealRect {
public:
    NRealRect() = default;
    NRealRect(NReal left, NReal top, NReal width, NReal height)
        : origin(left, top), size(width, height)
    {}
    // A host rectangle (left, top, right, bottom): width = right - left, height = bottom - top.
    explicit NRealRect(const PMRect& rect);
    virtual ~NRealRect() = default;
    NRealRect(const NRealRect&) = default;
    NRealRect& operator=(const NRealRect&) = default;

    double left() const { return origin.x.value; }
    double top() const { return origin.y.value; }
    double width() const { return size.width.value; }
    double height() const { return size.height.value; }

    // The host rectangle with every edge taken through single precision, as the report compares
    // and joins rectangles.
    PMRect toSinglePrecisionRect() const;
    // Whether this rectangle lies inside `page`, at single precision with a tolerance of 1e-8 on
    // every edge.
    bool isInside(const NRealRect& page) const;
    // The smallest rectangle holding both (the host's union, at single precision; an empty
    // rectangle adds nothing).
    NRealRect unionWith(const NRealRect& other) const;

    NRealPoint origin;
    NRealSize size;
};

bool operator==(const NRealRect& a, const NRealRect& b);
std::ostream& operator<<(std::ostream& out, const NRealRect& rect);
