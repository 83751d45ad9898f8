/*
 * Checks whole-image decoding of each supported format from a file and from bytes, the refusal of
 * cut, foreign, missing and oversized inputs, and RenderImage, which scales a decoded image over
 * an opaque background. The shared table pairs a Writer, which creates the file at a path, with
 * the size and format the decoder must report. Tests write each row into a TemporaryFolder, decode
 * it and compare the results. Damage cases reuse the Format struct, leaving the size fields at
 * zero.
 */
#include "host/core/files/IDFile.h"
#include "host/services/pictures/DecodedImage.h"
#include "host/services/pictures/ImageRendering.h"
#include "host/testkit/TemporaryFolder.h"
#include "host/testkit/TestImages.h"
#include "tests/host/services/pictures/PictureTestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

using namespace picturetest;

namespace {

using Writer = std::function<bool(const std::string& path)>;

// Captures the format and size by value, so the table can keep the writer and call it later with
// any path.
Writer Image(host::TestImageFormat format, int32 width, int32 height)
{
    return
        [=](const std::string& path) { return host::WriteTestImage(path, format, width, height); };
}

// Captures bytes built ahead of time, for formats the test kit does not write. The file then holds
// exactly those bytes.
Writer Bytes(std::string bytes)
{
    return [bytes](const std::string& path) { return WriteFile(path, bytes); };
}

// Has the same shape as the fitted helper: it returns the image and reports the status and reason
// through the out-parameters, so a test can check that failure leaves the image empty.
host::DecodedImage Decode(const std::string& path, ErrorCode& result, std::string& error)
{
    host::DecodedImage image;
    result = host::DecodeImageFile(IDFile::FromPOSIXPath(path), image, error);
    return image;
}

// width and height are the expected decoded size. In the damage tables they are zero and not read.
struct Format {
    const char* name;
    Writer write;
    int32 width;
    int32 height;
    host::ImageFormat format;
};

// One image of each format the host decodes, all of grey 128 (a JPEG within 2 of it).
const Format kFormats[] = {
    {"a.png", Image(host::TestImageFormat::kPNG, 40, 30), 40, 30, host::ImageFormat::kPNG},
    {"a.jpg", Image(host::TestImageFormat::kJPEG, 17, 9), 17, 9, host::ImageFormat::kJPEG},
    {"a.bmp", Image(host::TestImageFormat::kBMP, 3, 50), 3, 50, host::ImageFormat::kBMP},
    {"os2.bmp", Bytes(GreyOS2BMP(5, 3, 128)), 5, 3, host::ImageFormat::kBMP},
    // Wide enough for the writer to clear its code table several times.
    {"a.gif", Image(host::TestImageFormat::kGIF, 300, 7), 300, 7, host::ImageFormat::kGIF},
    {"a.tif", [](const std::string& p) { return host::WriteTestTIFF(p, 36, 18, 144); }, 36, 18,
     host::ImageFormat::kTIFF},
    {"directory first.tif", Bytes(GreyTIFF(12, 5, 128)), 12, 5, host::ImageFormat::kTIFF},
    {"a.psd", Bytes(GreyPSD(5, 4, 128)), 5, 4, host::ImageFormat::kPSD},
};

}  // namespace

TEST(ImageDecodingTest, EachFormatDecodesToItsExactSizeFromAFileAndFromBytes)
{
    host::TemporaryFolder folder;
    for (const Format& row : kFormats) {
        SCOPED_TRACE(row.name);
        const std::string path = folder.Path() + "/" + row.name;
        ASSERT_TRUE(row.write(path));
        ErrorCode result = kFailure;
        std::string error;
        const host::DecodedImage image = Decode(path, result, error);
        ASSERT_EQ(result, kSuccess) << error;
        EXPECT_EQ(image.mWidth, row.width);
        EXPECT_EQ(image.mHeight, row.height);
        EXPECT_EQ(image.mFormat, row.format);
        ASSERT_EQ(image.mRGBA.size(), static_cast<std::size_t>(row.width) * row.height * 4);
        // The last pixel shows that the decoder filled the final row and column. Its red byte must
        // be within 2 of 128, and its alpha must be 0xFF.
        const uint32 last = image.PixelAt(row.width - 1, row.height - 1);
        EXPECT_LE(std::abs(static_cast<int>(last >> 24) - 128), 2) << std::hex << last;
        EXPECT_EQ(last & 0xFF, 0xFFu) << "opaque";
        // One column past the right edge, PixelAt gives 0 instead of reading beyond the buffer.
        EXPECT_EQ(image.PixelAt(row.width, 0), 0u) << "outside";

        // Decoding the same bytes from memory must give exactly the same pixels as decoding from
        // the file.
        const std::string bytes = ReadFile(path);
        host::DecodedImage fromBytes;
        ASSERT_EQ(host::DecodeImage(reinterpret_cast<const uchar*>(bytes.data()), bytes.size(),
                                    fromBytes, error),
                  kSuccess);
        EXPECT_EQ(fromBytes.mRGBA, image.mRGBA);
    }
}

// The TIFF preview of a DOS EPS file: its bytes start at the offset the EPS header gives.
TEST(ImageDecodingTest, ATIFFInsideOtherBytesDecodesFromItsOffset)
{
    const std::string tiff = GreyTIFF(7, 3, 200);
    // Builds a header that records offset 64 and the TIFF's length. resize pads the header with
    // zeros up to that offset before the TIFF is appended.
    std::string eps = std::string("\xC5\xD0\xD3\xC6", 4) + std::string(16, '\0') +
                      LittleEndian32(64) + LittleEndian32(static_cast<uint32_t>(tiff.size()));
    eps.resize(64, '\0');
    eps += tiff;
    const auto* bytes = reinterpret_cast<const uchar*>(eps.data());
    host::DecodedImage image;
    std::string error;
    // The buffer as a whole is refused, because it does not begin with a known image. Starting 64
    // bytes in, the TIFF decodes.
    EXPECT_EQ(host::DecodeImage(bytes, eps.size(), image, error), kFailure) << "the EPS itself";
    ASSERT_EQ(host::DecodeImage(bytes + 64, eps.size() - 64, image, error), kSuccess) << error;
    EXPECT_EQ(image.mWidth, 7);
    EXPECT_EQ(image.mHeight, 3);
    // 0xC8 is the grey value 200 given to GreyTIFF, with opaque alpha.
    EXPECT_EQ(image.PixelAt(6, 2), 0xC8C8C8FFu);
}

// Damaged files fail with a reason and leave no image; under the sanitizers, this also shows
// that no decoder reads outside the bytes it was given.
TEST(ImageDecodingTest, ShortTruncatedAndForeignFilesFailCleanly)
{
    host::TemporaryFolder folder;
    struct Damage {
        const char* name;
        std::function<std::string(const std::string& whole)> cut;
    };
    // Two cuts: one ends inside every header, and the other stops just past the middle of the
    // file, inside the pixel data.
    const Damage damages[] = {
        {"ten bytes", [](const std::string& whole) { return whole.substr(0, 10); }},
        {"pixel data cut",
         [](const std::string& whole) {
             // Far enough into the data: every header here is shorter than half the file.
             return whole.substr(0, whole.size() / 2 + 1);
         }},
    };
    // Larger images, so that the pixel data is most of each file.
    const Format formats[] = {
        {"b.png", Image(host::TestImageFormat::kPNG, 64, 64), 0, 0, host::ImageFormat::kPNG},
        {"b.jpg", Image(host::TestImageFormat::kJPEG, 64, 64), 0, 0, host::ImageFormat::kJPEG},
        {"b.bmp", Image(host::TestImageFormat::kBMP, 64, 64), 0, 0, host::ImageFormat::kBMP},
        {"os2.bmp", Bytes(GreyOS2BMP(64, 64, 128)), 0, 0, host::ImageFormat::kBMP},
        {"b.gif", Image(host::TestImageFormat::kGIF, 64, 64), 0, 0, host::ImageFormat::kGIF},
        {"b.tif", Bytes(GreyTIFF(64, 64, 128)), 0, 0, host::ImageFormat::kTIFF},
        {"b.psd", Bytes(GreyPSD(64, 64, 128)), 0, 0, host::ImageFormat::kPSD},
    };
    // Each format is cut both ways. Each damaged copy overwrites the same "damaged" file, so no
    // earlier cut is decoded by mistake.
    for (const Format& format : formats) {
        const std::string wholePath = folder.Path() + "/" + format.name;
        ASSERT_TRUE(format.write(wholePath));
        const std::string whole = ReadFile(wholePath);
        for (const Damage& damage : damages) {
            SCOPED_TRACE(std::string(format.name) + ", " + damage.name);
            const std::string path = folder.Path() + "/damaged";
            ASSERT_TRUE(WriteFile(path, damage.cut(whole)));
            ErrorCode result = kSuccess;
            std::string error;
            const host::DecodedImage image = Decode(path, result, error);
            EXPECT_EQ(result, kFailure);
            EXPECT_FALSE(error.empty());
            EXPECT_TRUE(image.mRGBA.empty());
            EXPECT_EQ(image.mWidth, 0);
        }
    }
    // These inputs are not decodable images at all, so only a failure and a non-empty reason are
    // required.
    const Format others[] = {
        {"empty.png", Bytes(""), 0, 0, host::ImageFormat::kOther},
        {"a.eps", Bytes("%!PS-Adobe-3.0 EPSF-3.0\n"), 0, 0, host::ImageFormat::kOther},
        {"tiff without strips.tif", Bytes(GreyTIFF(4, 4, 0, 0)), 0, 0, host::ImageFormat::kOther},
    };
    for (const Format& other : others) {
        SCOPED_TRACE(other.name);
        const std::string path = folder.Path() + "/" + other.name;
        ASSERT_TRUE(other.write(path));
        ErrorCode result = kSuccess;
        std::string error;
        Decode(path, result, error);
        EXPECT_EQ(result, kFailure);
        EXPECT_FALSE(error.empty());
    }
    // A missing file and a directory both fail, and the reason must name the path so a user can
    // tell which file was meant.
    for (const std::string& path : {folder.Path() + "/missing.png", folder.Path()}) {
        ErrorCode result = kSuccess;
        std::string error;
        Decode(path, result, error);
        EXPECT_EQ(result, kFailure) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
}

// A Huffman table whose code counts add up to more than 256 would make stb_image write past
// its tables; the host refuses it first.
TEST(ImageDecodingTest, AJPEGWithAnOverfullHuffmanTableIsRefused)
{
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/a.jpg";
    ASSERT_TRUE(host::WriteTestImage(path, host::TestImageFormat::kJPEG, 16, 16));
    std::string bytes = ReadFile(path);
    const std::size_t table = bytes.find("\xFF\xC4");
    ASSERT_NE(table, std::string::npos);
    // The first table's 16 counts (after the marker, the length and the class byte).
    for (std::size_t i = table + 5; i < table + 21; ++i) {
        bytes[i] = static_cast<char>(0x11);
    }
    host::DecodedImage image;
    std::string error;
    EXPECT_EQ(
        host::DecodeImage(reinterpret_cast<const uchar*>(bytes.data()), bytes.size(), image, error),
        kFailure);
    // The message is compared exactly. A failure from the generic decoder would not match, so this
    // shows that the host's own check ran.
    EXPECT_EQ(error, "the JPEG file has a damaged Huffman table");
    EXPECT_TRUE(image.mRGBA.empty());
}

TEST(ImageDecodingTest, HugeDeclaredSizesAreRefusedBeforeAnyPixelIsDecoded)
{
    struct Row {
        uint64 width;
        uint64 height;
        bool decodable;
    };
    // The rows bound the accepted sizes from several sides. 8192 × 8192 and 32767 × 2048 pass,
    // while 8192 × 8193 and a width of 32768 fail, as does a zero in either side. The last row's
    // product does not fit in 64 bits and must still be refused.
    const Row sizes[] = {
        {1, 1, true},        {8192, 8192, true},
        {32767, 2048, true}, {8192, 8193, false},
        {32768, 1, false},   {0, 5, false},
        {5, 0, false},       {uint64{1} << 40, uint64{1} << 40, false},
    };
    for (const Row& row : sizes) {
        EXPECT_EQ(host::IsDecodableImageSize(row.width, row.height), row.decodable)
            << row.width << " x " << row.height;
    }
    // Headers that only declare huge sizes. The expected message shows that the size check refuses
    // them before any pixels are decoded.
    const std::string files[] = {
        PNGHeader(30000, 30000),
        GreyTIFF(30000, 30000, 0, 64),
        GreyTIFF(100000, 100000, 0, 64),
    };
    for (const std::string& file : files) {
        host::DecodedImage image;
        std::string error;
        EXPECT_EQ(host::DecodeImage(reinterpret_cast<const uchar*>(file.data()), file.size(), image,
                                    error),
                  kFailure);
        EXPECT_NE(error.find("more than the host decodes"), std::string::npos) << error;
    }
}

TEST(ImageDecodingTest, RenderingScalesOverAnOpaqueBackground)
{
    // One opaque red pixel, one fully transparent one.
    host::DecodedImage image;
    image.mWidth = 2;
    image.mHeight = 1;
    image.mRGBA = {255, 0, 0, 255, 9, 9, 9, 0};
    const RGBColor green{0.0, 1.0, 0.0};
    std::vector<uchar> rgba;
    std::string error;
    ASSERT_EQ(host::RenderImage(image, 2, 1, green, rgba, error), kSuccess) << error;
    // The opaque red pixel is kept. The transparent one becomes the green background, whatever
    // colour bytes it held, and the output is always opaque.
    EXPECT_EQ(rgba, (std::vector<uchar>{255, 0, 0, 255, 0, 255, 0, 255}));

    // Enlarged: the middle of each half keeps its pixel's colour.
    ASSERT_EQ(host::RenderImage(image, 40, 10, green, rgba, error), kSuccess) << error;
    ASSERT_EQ(rgba.size(), 40u * 10 * 4);
    // Reads one pixel from the 40-pixel-wide RGBA output, in row-major order with 4 bytes each.
    const auto pixel = [&](int x, int y) {
        const std::size_t at = (static_cast<std::size_t>(y) * 40 + x) * 4;
        return std::vector<uchar>(rgba.begin() + at, rgba.begin() + at + 4);
    };
    // Each source pixel covers 20 columns, so x = 5 falls in the red half and x = 35 in the
    // transparent half, which shows green.
    EXPECT_EQ(pixel(5, 5), (std::vector<uchar>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(35, 5), (std::vector<uchar>{0, 255, 0, 255}));

    // A zero width, a negative height and a width of 40000 all fail, and the output buffer is
    // cleared each time.
    for (const auto& [width, height] : {std::pair{0, 10}, std::pair{10, -1}, std::pair{40000, 1}}) {
        EXPECT_EQ(host::RenderImage(image, width, height, green, rgba, error), kFailure);
        EXPECT_TRUE(rgba.empty());
    }
    // An image with no size or pixels is also refused.
    EXPECT_EQ(host::RenderImage(host::DecodedImage(), 4, 4, green, rgba, error), kFailure);
}
