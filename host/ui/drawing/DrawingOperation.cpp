/*
 * Turns recorded drawing operations into one readable line each, for logs and comparisons, and
 * gives colours, fonts and operations stream operators built on the same text.
 */
#include "host/ui/drawing/DrawingOperation.h"

#include <ostream>
#include <sstream>

std::ostream& operator<<(std::ostream& out, const RGBColor& color)
{
    // Components print as their real values, so the highlight colour shows as rgb(0.2, 0.4, 0.8).
    return out << "rgb(" << color.mRed << ", " << color.mGreen << ", " << color.mBlue << ")";
}

std::ostream& operator<<(std::ostream& out, const InterfaceFontInfo& font)
{
    return out << font.mName << " " << font.mSize;
}

std::string DescribeDrawing(const DrawingOperation& operation)
{
    std::ostringstream out;
    // A kind outside these cases writes nothing, so the answer is an empty string.
    switch (operation.mKind) {
    case DrawingKind::kFill:
        out << "fill " << operation.mRect << " " << operation.mColor;
        break;
    case DrawingKind::kFrame:
        out << "frame " << operation.mRect << " " << operation.mColor << " width "
            << operation.mLineWidth;
        break;
    case DrawingKind::kLine:
        out << "line " << operation.mFrom << " to " << operation.mTo << " " << operation.mColor
            << " width " << operation.mLineWidth;
        break;
    case DrawingKind::kText:
        // The text goes between the quotes as it is, without escaping, and the suffix appears only
        // when anti-aliasing is on.
        out << "text \"" << operation.mText << "\" at " << operation.mFrom << " in "
            << operation.mFont << " " << operation.mColor
            << (operation.mAntiAliased ? " anti-aliased" : "");
        break;
    case DrawingKind::kImage:
        // Only the landing corner, the pixel size and the scale are shown; the pixel bytes and
        // format are left out.
        out << "image " << operation.mImageWidth << " x " << operation.mImageHeight << " at "
            << operation.mRect.LeftTop() << " scale " << operation.mScaleX << " x "
            << operation.mScaleY;
        break;
    }
    return out.str();
}

std::ostream& operator<<(std::ostream& out, const DrawingOperation& operation)
{
    return out << DescribeDrawing(operation);
}
