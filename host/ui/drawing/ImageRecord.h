#pragma once

#include "host/core/base/Types.h"

// The pixel format of packed rows of red, green and blue bytes (24-bit RGB, 8 bits a
// component).
constexpr uint32 kRGB24PixelFormat = 0x180001;

// An image handed to a graphics port: its bounds in pixels, its pixels (borrowed from the
// caller for the call) in rows of mRowBytes bytes, and their format. Fields not set are zero.
struct ImageRecord {
    int16 mLeft = 0;
    int16 mTop = 0;
    int16 mRight = 0;
    int16 mBottom = 0;
    uchar* mPixels = nullptr;
    int32 mRowBytes = 0;
    uint32 mPixelFormat = 0;

    int32 Width() const { return mRight - mLeft; }
    int32 Height() const { return mBottom - mTop; }
};
