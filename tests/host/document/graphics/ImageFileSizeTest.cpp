/*
 * Checks how ReadImageFileSize turns a file into a size in points. Each table row writes one file
 * into a temporary folder: a real PNG, JPEG, BMP or TIFF image, or a hand-built GIF or PSD header.
 * The test then compares the width, height and mFromFile it reads back. EPS, PDF, damaged and
 * empty files give the fixed 100 by 100 with mFromFile false, and a missing file gives
 * kUnknownImageSize.
 */
#include "host/document/graphics/ImageFileSize.h"
#include "host/core/files/IDFile.h"
#include "host/testkit/TemporaryFolder.h"
#include "host/testkit/TestImages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

namespace {

// Answers false when the file cannot be opened or written, which fails the row's ASSERT.
bool WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

// Low byte first, as GIF stores sizes: 320 gives the bytes 0x40 then 0x01.
std::string LittleEndian16(int value)
{
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

// High byte first, as the PSD header stores sizes: 640 gives 00 00 02 80.
std::string BigEndian32(int value)
{
    return std::string{static_cast<char>((value >> 24) & 0xFF),
                       static_cast<char>((value >> 16) & 0xFF),
                       static_cast<char>((value >> 8) & 0xFF), static_cast<char>(value & 0xFF)};
}

// A GIF's logical screen descriptor, all that the size is read from.
std::string GIFHeader(int width, int height)
{
    return "GIF89a" + LittleEndian16(width) + LittleEndian16(height) + std::string(3, '\0');
}

// A Photoshop file's header: signature, version 1, reserved, 3 channels, rows, columns, depth 8,
// RGB mode.
std::string PSDHeader(int width, int height)
{
    // The lengths are given because the literals hold NUL bytes that would otherwise end them
    // early; height goes before width, matching rows then columns.
    return std::string("8BPS\0\x01", 6) + std::string(6, '\0') + std::string("\0\x03", 2) +
           BigEndian32(height) + BigEndian32(width) + std::string("\0\x08\0\x03", 4);
}

}  // namespace

TEST(ImageFileSizeTest, ImagesGiveTheirSizeInPointsOthersTheFixedSize)
{
    host::TemporaryFolder folder;
    // Each helper returns a writer bound to its arguments, so a row can write its file once its
    // path is known.
    const auto image = [&](host::TestImageFormat format, int w, int h) {
        return [=](const std::string& path) { return host::WriteTestImage(path, format, w, h); };
    };
    const auto bytes = [](std::string content) {
        return [=](const std::string& path) { return WriteBytes(path, content); };
    };
    const auto tiff = [](int w, int h, PMReal ppi) {
        return [=](const std::string& path) { return host::WriteTestTIFF(path, w, h, ppi); };
    };
    // The first 12 bytes of a valid 40 by 30 PNG: the PNG signature and little more, so the image
    // header is cut off.
    std::string truncatedPNG;
    {
        const std::string whole = folder.Path() + "/whole.png";
        ASSERT_TRUE(host::WriteTestImage(whole, host::TestImageFormat::kPNG, 40, 30));
        std::ifstream in(whole, std::ios::binary);
        truncatedPNG.assign(12, '\0');
        in.read(truncatedPNG.data(), 12);
    }
    struct Row {
        const char* name;
        std::function<bool(const std::string&)> write;
        PMReal width;
        PMReal height;
        bool fromFile;
    };
    // At 144 ppi, 36 by 18 pixels give 36 * 72 / 144 = 18 by 9 points; with no resolution the
    // pixel counts stand as points.
    const Row rows[] = {
        {"a.png", image(host::TestImageFormat::kPNG, 40, 30), 40, 30, true},
        {"a.jpg", image(host::TestImageFormat::kJPEG, 17, 9), 17, 9, true},
        {"a.bmp", image(host::TestImageFormat::kBMP, 3, 500), 3, 500, true},
        {"a.gif", bytes(GIFHeader(320, 200)), 320, 200, true},
        {"a.psd", bytes(PSDHeader(640, 480)), 640, 480, true},
        {"no resolution.tif", tiff(36, 18, 0), 36, 18, true},
        {"144 ppi.tif", tiff(36, 18, 144), 18, 9, true},
        {"a.eps", bytes("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\n"), 100, 100, false},
        {"a.pdf", bytes("%PDF-1.4\n"), 100, 100, false},
        {"damaged.png", bytes(truncatedPNG), 100, 100, false},
        {"damaged.tif", bytes(std::string("II*\0\x08\0\0\0", 8)), 100, 100, false},
        {"empty.png", bytes(""), 100, 100, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = folder.Path() + "/" + row.name;
        ASSERT_TRUE(row.write(path));
        const host::ImageFileSize size = host::ReadImageFileSize(IDFile::FromPOSIXPath(path));
        EXPECT_DOUBLE_EQ(size.mWidth, row.width);
        EXPECT_DOUBLE_EQ(size.mHeight, row.height);
        EXPECT_EQ(size.mFromFile, row.fromFile);
    }
    const host::ImageFileSize missing =
        host::ReadImageFileSize(IDFile::FromPOSIXPath(folder.Path() + "/missing.png"));
    EXPECT_FALSE(missing.mFromFile);
    EXPECT_EQ(missing.mWidth, host::kUnknownImageSize);
}
