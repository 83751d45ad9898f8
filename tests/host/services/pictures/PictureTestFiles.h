#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

// Image files the picture tests build byte by byte, where no writer makes what they need.
namespace picturetest {

inline std::string LittleEndian16(uint32_t value)
{
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

inline std::string LittleEndian32(uint32_t value)
{
    return LittleEndian16(value & 0xFFFF) + LittleEndian16(value >> 16);
}

inline std::string BigEndian16(uint32_t value)
{
    return {static_cast<char>((value >> 8) & 0xFF), static_cast<char>(value & 0xFF)};
}

inline std::string BigEndian32(uint32_t value)
{
    return BigEndian16(value >> 16) + BigEndian16(value & 0xFFFF);
}

// An 8-bit greyscale TIFF whose directory comes before its one strip of pixels (all `grey`),
// so that cutting the file short cuts the pixel data. The declared size may differ from the
// pixels written (`pixelBytes`, by default width × height).
inline std::string GreyTIFF(uint32_t width, uint32_t height, unsigned char grey,
                            int64_t pixelBytes = -1)
{
    const uint32_t count = pixelBytes < 0 ? width * height : static_cast<uint32_t>(pixelBytes);
    constexpr uint32_t kEntries = 8;
    const uint32_t dataOffset = 8 + 2 + kEntries * 12 + 4;
    const auto entry = [](uint32_t tag, uint32_t type, uint32_t value) {
        return LittleEndian16(tag) + LittleEndian16(type) + LittleEndian32(1) +
               (type == 3 ? LittleEndian16(value) + LittleEndian16(0) : LittleEndian32(value));
    };
    std::string file = std::string("II*\0", 4) + LittleEndian32(8) + LittleEndian16(kEntries);
    file += entry(256, 4, width);           // image width
    file += entry(257, 4, height);          // image length
    file += entry(258, 3, 8);               // bits per sample
    file += entry(259, 3, 1);               // no compression
    file += entry(262, 3, 1);               // black is zero
    file += entry(273, 4, dataOffset);      // strip offset
    file += entry(278, 4, height);          // rows per strip
    file += entry(279, 4, width * height);  // strip byte count
    file += LittleEndian32(0);
    return file + std::string(count, static_cast<char>(grey));
}

// A Photoshop file of `width` × `height` RGB pixels of one grey, uncompressed.
inline std::string GreyPSD(uint32_t width, uint32_t height, unsigned char grey)
{
    std::string file = std::string("8BPS\0\x01", 6) + std::string(6, '\0') + BigEndian16(3) +
                       BigEndian32(height) + BigEndian32(width) + BigEndian16(8) + BigEndian16(3);
    file += BigEndian32(0) + BigEndian32(0) + BigEndian32(0) + BigEndian16(0);
    return file +
           std::string(static_cast<std::size_t>(width) * height * 3, static_cast<char>(grey));
}

// A BMP with the old OS/2 header (sizes in 16 bits), 24 bits a pixel, all `grey`.
inline std::string GreyOS2BMP(uint32_t width, uint32_t height, unsigned char grey)
{
    const uint32_t rowBytes = (width * 24 + 31) / 32 * 4;
    const uint32_t dataOffset = 14 + 12;
    std::string file = "BM" + LittleEndian32(dataOffset + rowBytes * height) + LittleEndian32(0) +
                       LittleEndian32(dataOffset);
    file += LittleEndian32(12) + LittleEndian16(width) + LittleEndian16(height) +
            LittleEndian16(1) + LittleEndian16(24);
    std::string row(width * 3, static_cast<char>(grey));
    row.resize(rowBytes, '\0');
    for (uint32_t y = 0; y < height; ++y) {
        file += row;
    }
    return file;
}

// A PNG's signature, a header chunk declaring a size and the end chunk (no pixel data).
inline std::string PNGHeader(uint32_t width, uint32_t height)
{
    return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian32(13) + "IHDR" + BigEndian32(width) +
           BigEndian32(height) + std::string("\x08\x00\x00\x00\x00", 5) + BigEndian32(0) +
           BigEndian32(0) + "IEND" + BigEndian32(0);
}

inline bool WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace picturetest
