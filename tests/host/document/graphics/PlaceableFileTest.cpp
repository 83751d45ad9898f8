// Which files the host places: told from the first bytes and the image header, never from the
// name and never by reading a file whole.

#include "host/document/graphics/PlaceableFile.h"

#include "host/testkit/TemporaryFolder.h"
#include "host/testkit/TestImages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

namespace {

bool WritePlacedFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

std::string NoiseBytes(std::size_t count)
{
    std::mt19937 random(86);
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
    }
    // Not by chance a signature the host knows.
    bytes[0] = 'x';
    return bytes;
}

}  // namespace

TEST(PlaceableFileTest, ImagesAndVectorFilesArePlacedAnythingElseIsRefusedNamingIt)
{
    host::TemporaryFolder folder;
    const auto image = [](host::TestImageFormat format) {
        return [=](const std::string& path) { return host::WriteTestImage(path, format, 4, 3); };
    };
    const auto bytes = [](std::string content) {
        return [=](const std::string& path) { return WritePlacedFileBytes(path, content); };
    };
    // A file of zeros far larger than memory would take (sparse: it costs no disk): refused by
    // its first bytes, so quickly and without reading it.
    const auto zeros = [](const std::string& path) {
        std::ofstream(path, std::ios::binary).close();
        std::filesystem::resize_file(path, std::uintmax_t{4} << 30);
        return true;
    };
    const std::string notAnImage =
        "\" is no file an image reader takes (PNG, JPEG, GIF, BMP, PSD, TIFF, EPS or PDF)";
    struct Row {
        const char* name;
        std::function<bool(const std::string&)> write;
        // Empty: placed; else what follows the quoted path.
        std::string refusal;
    };
    const Row rows[] = {
        {"a.png", image(host::TestImageFormat::kPNG), ""},
        {"a.jpg", image(host::TestImageFormat::kJPEG), ""},
        {"a.bmp", image(host::TestImageFormat::kBMP), ""},
        {"a.eps", bytes("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\n"), ""},
        {"preview.eps", bytes(std::string("\xc5\xd0\xd3\xc6\x1e\0\0\0", 8)), ""},
        {"a.pdf", bytes("%PDF-1.4\n"), ""},
        {"random.jpg", bytes(NoiseBytes(100)), notAnImage},
        {"zeros.tif", zeros, notAnImage},
        {"empty.png", bytes(""), notAnImage},
        {"text.png", bytes("just some words\n"), notAnImage},
        {"damaged.png", bytes(std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16)),
         "\" starts as a PNG image but its header cannot be read"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = folder.Path() + "/" + row.name;
        ASSERT_TRUE(row.write(path));
        const std::string said = host::DescribeNotPlaceableFile(path);
        EXPECT_EQ(said, row.refusal.empty() ? "" : "\"" + path + row.refusal);
        std::filesystem::remove(path);
    }
    EXPECT_NE(host::DescribeNotPlaceableFile(folder.Path() + "/missing.png"), "");
    EXPECT_NE(host::DescribeNotPlaceableFile(folder.Path()), "");
}
