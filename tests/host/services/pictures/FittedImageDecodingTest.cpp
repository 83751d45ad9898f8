/*
 * Checks fitted decoding: choosing the smallest JPEG scale, in eighths, that still covers a box,
 * decoding a JPEG at that reduced scale while reporting its full size, decoding other formats
 * whole, and failing on damaged bytes with a reason and an empty result. The helpers write a
 * two-colour JPEG through the test kit, hand its bytes to DecodeImageToFit and compare colours
 * with a tolerance, since JPEG coding shifts them. Each table-driven test uses SCOPED_TRACE, so a
 * failing row names itself.
 */
#include "host/services/pictures/FittedImageDecoding.h"
#include "host/core/files/IDFile.h"
#include "host/testkit/TemporaryFolder.h"
#include "host/testkit/TestImages.h"
#include "tests/host/services/pictures/PictureTestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace picturetest;

namespace {

// The bytes of a two-colour JPEG (left half red, right half blue) written by the test kit.
std::string TwoColourJPEG(const host::TemporaryFolder& folder, int32 width, int32 height)
{
    const std::string path = folder.Path() + "/two-colour.jpg";
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions that return
    // void. A failed write still lets ReadFile run, and the test fails on the result.
    EXPECT_TRUE(host::WriteTestTwoColourJPEG(path, width, height));
    return ReadFile(path);
}

// Returns the image by value and reports the status and reason through the out-parameters, so a
// test can check both that decoding failed and that it left the image empty.
host::FittedImage DecodeToFit(const std::string& bytes, int32 boxWidth, int32 boxHeight,
                              ErrorCode& result, std::string& error)
{
    host::FittedImage fitted;
    result = host::DecodeImageToFit(reinterpret_cast<const uchar*>(bytes.data()), bytes.size(),
                                    boxWidth, boxHeight, fitted, error);
    return fitted;
}

// Both values are packed as 0xRRGGBBAA. Shifts 8, 16 and 24 pick blue, green and red, and each may
// be off by up to 24. For example, 0xF01010FF against 0xFF0000FF differs by 15, 16 and 16, so it
// counts as near.
bool IsNear(uint32 rgba, uint32 expected)
{
    for (int shift = 8; shift < 32; shift += 8) {
        const int a = static_cast<int>((rgba >> shift) & 0xFF);
        const int b = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - b) > 24) {
            return false;
        }
    }
    // Alpha must be exactly 0xFF: a JPEG carries no alpha, so the decoder has to fill it in as
    // opaque.
    return (rgba & 0xFF) == 0xFF;
}

}  // namespace

TEST(FittedImageDecodingTest, TheSmallestJPEGScaleKeepsEveryPixelTheBoxShows)
{
    struct Row {
        const char* name;
        int32 fullWidth, fullHeight, boxWidth, boxHeight;
        int32 eighths;
    };
    // The expected value is the smallest scale at which neither side falls below the box.
    // Degenerate sizes and boxes larger than the image give 8, meaning no reduction. In "height
    // decides", the width alone needs 100 / 400 × 8 = 2 eighths, and the height needs 1.33, which
    // rounds up to 2.
    const Row rows[] = {
        {"photo in a small box", 4000, 3000, 64, 64, 1},
        // 200 of 800 is a quarter: exactly 2/8.
        {"exactly a quarter", 800, 600, 200, 200, 2},
        // 64 of 100 needs 5.12 eighths: rounded up.
        {"between two scales", 100, 100, 64, 64, 6},
        // The height decides: 50 of 300 shows 1/6 of the image, so 2/8 (1/8 would lose rows).
        {"height decides", 400, 300, 100, 50, 2},
        {"same size", 64, 64, 64, 64, 8},
        {"enlarged", 10, 10, 50, 50, 8},
        {"empty box", 4000, 3000, 0, 64, 8},
        {"no image", 0, 3000, 64, 64, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(
            host::JPEGScaleEighthsToFit(row.fullWidth, row.fullHeight, row.boxWidth, row.boxHeight),
            row.eighths);
    }
}

TEST(FittedImageDecodingTest, AJPEGIsDecodedAtTheReducedScaleWithItsColoursInPlace)
{
    host::TemporaryFolder folder;
    const std::string jpeg = TwoColourJPEG(folder, 400, 300);
    struct Row {
        const char* name;
        int32 boxWidth, boxHeight;
        int32 width, height;
    };
    // In "eighth", 40 × 30 needs 0.8 eighths, so the scale is 1/8. 300 / 8 is 37.5, and the
    // expected 38 shows that a reduced side rounds up. A box larger than the image decodes at full
    // size and is not enlarged.
    const Row rows[] = {
        // 400 x 300 in 64 x 64 needs 2/8 (64 of 300 is more than 1/8 of it).
        {"quarter", 64, 64, 100, 75},
        {"eighth", 40, 30, 50, 38},
        {"full", 400, 300, 400, 300},
        {"enlarged", 800, 800, 400, 300},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ErrorCode result = kFailure;
        std::string error;
        const host::FittedImage fitted =
            DecodeToFit(jpeg, row.boxWidth, row.boxHeight, result, error);
        ASSERT_EQ(result, kSuccess) << error;
        // The full size is reported whatever the decode scale, so callers can still place the
        // picture by its original dimensions.
        EXPECT_EQ(fitted.mFullWidth, 400);
        EXPECT_EQ(fitted.mFullHeight, 300);
        const host::DecodedImage& image = fitted.mImage;
        EXPECT_EQ(image.mFormat, host::ImageFormat::kJPEG);
        ASSERT_EQ(image.mWidth, row.width);
        ASSERT_EQ(image.mHeight, row.height);
        ASSERT_EQ(image.mRGBA.size(), static_cast<std::size_t>(row.width) * row.height * 4);
        // Away from the edge between the halves (where the coder blurs), red left, blue right.
        const int32 middle = row.height / 2;
        // Samples an eighth of the width in from each side, for example x = 12 and x = 87 at width
        // 100, well clear of the blurred middle.
        EXPECT_TRUE(IsNear(image.PixelAt(row.width / 8, middle), 0xFF0000FF))
            << std::hex << image.PixelAt(row.width / 8, middle);
        EXPECT_TRUE(IsNear(image.PixelAt(row.width - 1 - row.width / 8, middle), 0x0000FFFF))
            << std::hex << image.PixelAt(row.width - 1 - row.width / 8, middle);
        // The corners are also far from the colour edge. They catch an image that is flipped or
        // shifted.
        EXPECT_TRUE(IsNear(image.PixelAt(0, 0), 0xFF0000FF));
        EXPECT_TRUE(IsNear(image.PixelAt(row.width - 1, row.height - 1), 0x0000FFFF));
    }
}

TEST(FittedImageDecodingTest, OtherFormatsAreDecodedWhole)
{
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/a.png";
    ASSERT_TRUE(host::WriteTestImage(path, host::TestImageFormat::kPNG, 400, 300, 77));
    host::FittedImage fitted;
    std::string error;
    ASSERT_EQ(host::DecodeImageFileToFit(IDFile::FromPOSIXPath(path), 64, 64, fitted, error),
              kSuccess)
        << error;
    EXPECT_EQ(fitted.mImage.mFormat, host::ImageFormat::kPNG);
    EXPECT_EQ(fitted.mImage.mWidth, 400);
    EXPECT_EQ(fitted.mImage.mHeight, 300);
    EXPECT_EQ(fitted.mFullWidth, 400);
    EXPECT_EQ(fitted.mFullHeight, 300);
    // A PNG cannot be decoded at a reduced scale, so it comes back at 400 × 300 even for a 64 × 64
    // box. 0x4D is the 77 passed to the writer, repeated in the three colour bytes.
    EXPECT_EQ(fitted.mImage.PixelAt(399, 299), 0x4D4D4DFFu);
}

TEST(FittedImageDecodingTest, ADamagedJPEGFailsWithAReasonAndNoPixels)
{
    host::TemporaryFolder folder;
    const std::string jpeg = TwoColourJPEG(folder, 64, 48);
    // Finds the frame header and the start of the scan. All damage below is placed relative to
    // these two offsets.
    const std::size_t frame = jpeg.find("\xFF\xC0");
    const std::size_t scan = jpeg.find("\xFF\xDA");
    ASSERT_NE(frame, std::string::npos);
    ASSERT_NE(scan, std::string::npos);
    // The frame header: FF C0, length (2), precision (1), height (2), width (2), components.
    const auto changed = [&](std::size_t at, const std::string& bytes) {
        std::string damaged = jpeg;
        damaged.replace(at, bytes.size(), bytes);
        return damaged;
    };
    struct Row {
        const char* name;
        std::string bytes;
        std::string reason;
    };
    // Offsets follow the layout given above: frame + 4 is the precision byte, which is set to 12,
    // and frame + 5 is the height, followed by the width. An empty reason checks only that some
    // error text is given, since substr(0, 0) is always empty.
    const Row rows[] = {
        {"cut short in the scan", jpeg.substr(0, scan + 40), ""},
        {"no height", changed(frame + 5, std::string("\0\0", 2)), "damaged JPEG image: "},
        {"12-bit samples", changed(frame + 4, "\x0C"), "damaged JPEG image: "},
        {"huge size", changed(frame + 5, "\x7F\xFF\x7F\xFF"),
         "the image declares 32767 x 32767 pixels, more than the host decodes"},
        {"only the start marker", jpeg.substr(0, 2), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ErrorCode result = kSuccess;
        std::string error;
        // The small box makes the decode take the reduced-scale path, so damage must be caught
        // there as well as in a full decode.
        const host::FittedImage fitted = DecodeToFit(row.bytes, 16, 16, result, error);
        EXPECT_EQ(result, kFailure);
        EXPECT_FALSE(error.empty());
        // Only the start of the message is compared, so the detail after the reason may vary.
        EXPECT_EQ(error.substr(0, row.reason.size()), row.reason) << error;
        EXPECT_TRUE(fitted.mImage.mRGBA.empty());
        // The full size is also left at zero on failure, so a caller cannot mistake a failed
        // decode for an empty picture.
        EXPECT_EQ(fitted.mFullWidth, 0);
    }
}

TEST(FittedImageDecodingTest, ScanDataOverwrittenDecodesWithinTheImageOrFails)
{
    host::TemporaryFolder folder;
    std::string jpeg = TwoColourJPEG(folder, 64, 48);
    const std::size_t scan = jpeg.find("\xFF\xDA");
    ASSERT_NE(scan, std::string::npos);
    // A fixed seed makes every run write the same noise, so a failure repeats. Masking with 0x7F
    // keeps every byte below 0x80. No 0xFF byte can appear, so the noise never forms a new marker.
    // The last two bytes are left unchanged.
    uint32 noise = 7;
    for (std::size_t at = scan + 20; at + 2 < jpeg.size(); ++at) {
        noise = noise * 1664525u + 1013904223u;
        jpeg[at] = static_cast<char>((noise >> 24) & 0x7F);
    }
    ErrorCode result = kFailure;
    std::string error;
    const host::FittedImage fitted = DecodeToFit(jpeg, 16, 16, result, error);
    // The damaged scan may decode to garbage or fail. Either outcome is allowed, but a success
    // must have a pixel buffer that exactly matches its stated size.
    if (result == kSuccess) {
        EXPECT_EQ(fitted.mImage.mRGBA.size(),
                  static_cast<std::size_t>(fitted.mImage.mWidth) * fitted.mImage.mHeight * 4);
    } else {
        EXPECT_FALSE(error.empty());
    }
}
