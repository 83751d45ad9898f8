#pragma once

#include "host/core/geometry/PMRect.h"
#include "host/ui/drawing/IInterfaceFonts.h"
#include "host/ui/drawing/RGBColor.h"

#include <iosfwd>
#include <string>
#include <vector>

// What a recording graphics port recorded for one drawing call, in the port's device
// coordinates (the transformation applied).
enum class DrawingKind {
    kFill,
    kFrame,
    kLine,
    kText,
    kImage,
};

struct DrawingOperation {
    DrawingKind mKind = DrawingKind::kFill;
    RGBColor mColor;
    // Fill and frame: the rectangle. Image: where the image lands (origin, size × scale).
    PMRect mRect;
    // Line: its ends. Text: the baseline start.
    PMPoint mFrom;
    PMPoint mTo;
    // Frame and line, scaled like the coordinates.
    PMReal mLineWidth = 0.0;
    // Text: as shown (translated), its font (the size scaled) and whether anti-aliased.
    std::string mText;
    InterfaceFontInfo mFont;
    bool mAntiAliased = false;
    // Image: the size in pixels, the scale from pixels to device units, the format and a copy
    // of the pixels (packed rows of width × 3 bytes for kRGB24PixelFormat, else empty).
    int32 mImageWidth = 0;
    int32 mImageHeight = 0;
    PMReal mScaleX = 1.0;
    PMReal mScaleY = 1.0;
    uint32 mPixelFormat = 0;
    std::vector<uchar> mPixels;
};

// One line per kind:
//     fill (0, 0, 100, 20) rgb(1, 1, 1)
//     frame (0, 0, 100, 20) rgb(0, 0, 0) width 1
//     line (2, 18) to (98, 2) rgb(1, 0, 0) width 2
//     text "Hello" at (4, 14) in DejaVu Sans 11 rgb(1, 0, 0) anti-aliased
//     image 10 x 10 at (25, 0) scale 5 x 5
std::string DescribeDrawing(const DrawingOperation& operation);
std::ostream& operator<<(std::ostream& out, const DrawingOperation& operation);
