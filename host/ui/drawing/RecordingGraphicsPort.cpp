/*
 * Records every IGraphicsPort call as a DrawingOperation in device coordinates instead of drawing
 * it. A graphics state of offset, scale, colour and line width maps coordinates through ToDevice
 * and lengths through ScaleLength, and SaveState and RestoreState keep a stack of whole copies of
 * that state. Begin stamps each operation with the current colour. The recorded list can be
 * described as text or handed to the PNG renderer, and FromViewPort finds the recording port
 * behind a view port.
 */
#include "host/ui/drawing/RecordingGraphicsPort.h"

#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/ui/drawing/ImageRecord.h"

#include <algorithm>
#include <cmath>

namespace host {

RecordingGraphicsPort::RecordingGraphicsPort(IPMUnknown* boss) : CPMUnknown<IGraphicsPort>(boss) {}

RecordingGraphicsPort* RecordingGraphicsPort::FromViewPort(const IPMUnknown* viewPort)
{
    // This answers null when the view port has no IGraphicsPort or when its port is not a
    // recording one.
    InterfacePtr<IGraphicsPort> port(viewPort, UseDefaultIID());
    // The view port holds its port, so the pointer outlives this reference.
    return dynamic_cast<RecordingGraphicsPort*>(port.get());
}

void RecordingGraphicsPort::SaveState()
{
    // A whole copy is pushed, so later changes to mState leave it untouched.
    mSaved.push_back(mState);
}

void RecordingGraphicsPort::RestoreState()
{
    // An unbalanced restore is ignored, and the state stays as it is.
    if (mSaved.empty()) {
        return;
    }
    mState = mSaved.back();
    mSaved.pop_back();
}

void RecordingGraphicsPort::Translate(PMReal dx, PMReal dy)
{
    // The move is in current units: after Scale(2, 2), Translate(10, 5) adds (20, 10) to the
    // offset, so translating then scaling differs from scaling then translating.
    mState.mOffsetX += dx * mState.mScaleX;
    mState.mOffsetY += dy * mState.mScaleY;
}

void RecordingGraphicsPort::Scale(PMReal sx, PMReal sy)
{
    // Scales multiply and leave the offset alone, so they scale about the current origin.
    mState.mScaleX *= sx;
    mState.mScaleY *= sy;
}

PMPoint RecordingGraphicsPort::ToDevice(const PMPoint& point) const
{
    // With scale (2, 2) and offset (20, 10), the point (3, 4) maps to (26, 18).
    return PMPoint(point.X() * mState.mScaleX + mState.mOffsetX,
                   point.Y() * mState.mScaleY + mState.mOffsetY);
}

PMRect RecordingGraphicsPort::ToDevice(const PMRect& rect) const
{
    const PMPoint a = ToDevice(rect.LeftTop());
    const PMPoint b = ToDevice(rect.RightBottom());
    // A negative scale flips the corners.
    return PMRect(std::min(a.X(), b.X()), std::min(a.Y(), b.Y()), std::max(a.X(), b.X()),
                  std::max(a.Y(), b.Y()));
}

PMReal RecordingGraphicsPort::ScaleLength(PMReal length) const
{
    // Lengths scale by the geometric mean of the two scales, taken without sign; a width of 1
    // under scale (4, 1) becomes 2.
    return length * std::sqrt(std::abs(mState.mScaleX * mState.mScaleY));
}

DrawingOperation RecordingGraphicsPort::Begin(DrawingKind kind) const
{
    DrawingOperation operation;
    operation.mKind = kind;
    // The colour is taken when the call is made, so a later SetColor does not change operations
    // already recorded.
    operation.mColor = mState.mColor;
    return operation;
}

void RecordingGraphicsPort::FillRect(const PMRect& rect)
{
    DrawingOperation operation = Begin(DrawingKind::kFill);
    operation.mRect = ToDevice(rect);
    mOperations.push_back(std::move(operation));
}

void RecordingGraphicsPort::FrameRect(const PMRect& rect)
{
    DrawingOperation operation = Begin(DrawingKind::kFrame);
    operation.mRect = ToDevice(rect);
    operation.mLineWidth = ScaleLength(mState.mLineWidth);
    mOperations.push_back(std::move(operation));
}

void RecordingGraphicsPort::DrawLine(const PMPoint& from, const PMPoint& to)
{
    DrawingOperation operation = Begin(DrawingKind::kLine);
    operation.mFrom = ToDevice(from);
    operation.mTo = ToDevice(to);
    operation.mLineWidth = ScaleLength(mState.mLineWidth);
    mOperations.push_back(std::move(operation));
}

void RecordingGraphicsPort::DrawText(const PMString& text, const PMPoint& baseline,
                                     const InterfaceFontInfo& font, bool16 antiAliased)
{
    DrawingOperation operation = Begin(DrawingKind::kText);
    // The text is translated when it is recorded, and the shown string is stored as UTF-8.
    operation.mText = text.GetTranslatedString().GetUTF8String();
    operation.mFrom = ToDevice(baseline);
    operation.mFont = font;
    // Only the vertical scale sizes the font: 11 points under scale (1, 2) is recorded as 22.
    operation.mFont.mSize = font.mSize * std::abs(mState.mScaleY);
    operation.mAntiAliased = antiAliased != kFalse;
    mOperations.push_back(std::move(operation));
}

void RecordingGraphicsPort::DrawImage(const ImageRecord& image)
{
    DrawingOperation operation = Begin(DrawingKind::kImage);
    // Inverted bounds give a size of zero, not a negative one.
    const int32 width = std::max(image.Width(), 0);
    const int32 height = std::max(image.Height(), 0);
    operation.mImageWidth = width;
    operation.mImageHeight = height;
    operation.mScaleX = mState.mScaleX;
    operation.mScaleY = mState.mScaleY;
    operation.mPixelFormat = image.mPixelFormat;
    // The image lands at the origin of the transformation whatever its mLeft and mTop are,
    // spanning its pixel size in current units.
    operation.mRect = ToDevice(PMRect(0, 0, width, height));
    const int32 packedRow = width * 3;
    // Pixels are copied only for RGB24 data with a pointer and rows at least width × 3 bytes long.
    // Row padding is dropped: width 10 with mRowBytes 32 copies 30 bytes a row. Otherwise mPixels
    // stays empty.
    if (image.mPixelFormat == kRGB24PixelFormat && image.mPixels && image.mRowBytes >= packedRow) {
        operation.mPixels.reserve(static_cast<std::size_t>(packedRow) * height);
        for (int32 row = 0; row < height; ++row) {
            const uchar* start = image.mPixels + static_cast<std::size_t>(row) * image.mRowBytes;
            operation.mPixels.insert(operation.mPixels.end(), start, start + packedRow);
        }
    }
    mOperations.push_back(std::move(operation));
}

std::string RecordingGraphicsPort::Describe() const
{
    std::string text;
    for (const DrawingOperation& operation : mOperations) {
        // Each operation gives one line ending in a newline; with nothing recorded, the answer is
        // empty.
        text += DescribeDrawing(operation) + "\n";
    }
    return text;
}

HOST_REGISTER_IMPLEMENTATION(RecordingGraphicsPort, kRecordingGraphicsPortImpl);

}  // namespace host
