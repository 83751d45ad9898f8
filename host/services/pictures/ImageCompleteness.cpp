#include "host/services/pictures/ImageCompleteness.h"

namespace host {

namespace {

// Reads within the bytes only: past the end, `ok` turns false and values read as 0.
class ByteReader {
public:
    ByteReader(const uchar* bytes, std::size_t count, std::size_t at = 0)
        : mBytes(bytes), mCount(count), mAt(at)
    {}

    uint32 Byte()
    {
        if (mAt >= mCount) {
            mOk = false;
            return 0;
        }
        return mBytes[mAt++];
    }
    uint32 LittleEndian16() { return Byte() | (Byte() << 8); }
    uint32 LittleEndian32() { return LittleEndian16() | (LittleEndian16() << 16); }
    uint32 BigEndian16()
    {
        const uint32 high = Byte();
        return (high << 8) | Byte();
    }
    uint32 BigEndian32()
    {
        const uint32 high = BigEndian16();
        return (high << 16) | BigEndian16();
    }
    void Skip(uint64 length)
    {
        if (length > mCount - (mAt < mCount ? mAt : mCount)) {
            mOk = false;
            mAt = mCount;
            return;
        }
        mAt += static_cast<std::size_t>(length);
    }
    bool Ok() const { return mOk; }
    std::size_t Remaining() const { return mAt < mCount ? mCount - mAt : 0; }

private:
    const uchar* mBytes;
    std::size_t mCount;
    std::size_t mAt;
    bool mOk = true;
};

bool JPEGComplete(const uchar* bytes, std::size_t count)
{
    // Inside scan data a 0xFF byte is always followed by 0x00 or a restart marker, so the last
    // start-of-scan (FF DA) found is the final scan's, and its end-of-image (FF D9) follows.
    std::size_t lastScan = count;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xDA) {
            lastScan = i;
        }
    }
    for (std::size_t i = lastScan; lastScan < count && i + 1 < count; ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xD9) {
            return true;
        }
    }
    return false;
}

// Every chunk of a PNG up to its end chunk lies within the file: stb_image allocates a data
// chunk's declared length before it reads it.
bool PNGComplete(const uchar* bytes, std::size_t count)
{
    ByteReader reader(bytes, count, 8);
    while (reader.Ok()) {
        const uint64 length = reader.BigEndian32();
        const uint32 type = reader.BigEndian32();
        if (!reader.Ok() || length + 4 > reader.Remaining()) {
            return false;
        }
        if (type == 0x49454E44) {  // "IEND"
            return true;
        }
        reader.Skip(length + 4);
    }
    return false;
}

// Walks a JPEG's marker segments as stb_image does and checks every Huffman table (DHT) in
// them: a table's 16 code counts add up to at most 256 and its values lie within its segment
// (stb_image, in this version, writes past its tables when the counts add up to more). Like
// the decoder, the walk moves on byte by byte where no marker starts, and skips scan data up
// to the next marker (0xFF followed by neither 0x00 nor a restart marker). Bytes past the end
// read as 0, as they do for the decoder.
bool JPEGTablesSound(const uchar* bytes, std::size_t count)
{
    const auto byteAt = [&](std::size_t at) -> std::size_t { return at < count ? bytes[at] : 0; };
    std::size_t at = 2;
    while (at < count) {
        if (bytes[at] != 0xFF) {
            ++at;
            continue;
        }
        while (byteAt(at + 1) == 0xFF) {
            ++at;
        }
        const std::size_t marker = byteAt(at + 1);
        at += 2;
        if (marker == 0xD9) {
            return true;
        }
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            continue;
        }
        const std::size_t length = (byteAt(at) << 8) | byteAt(at + 1);
        const std::size_t end = at + length;
        for (std::size_t table = at + 2; marker == 0xC4 && table < end;) {
            std::size_t codes = 0;
            for (std::size_t i = 1; i <= 16; ++i) {
                codes += byteAt(table + i);
            }
            if (codes > 256 || table + 17 + codes > end) {
                return false;
            }
            table += 17 + codes;
        }
        at = end;
        if (marker == 0xDA) {
            while (at < count && (bytes[at] != 0xFF || byteAt(at + 1) == 0x00 ||
                                  (byteAt(at + 1) >= 0xD0 && byteAt(at + 1) <= 0xD7))) {
                ++at;
            }
        }
    }
    return true;
}

bool BMPComplete(const uchar* bytes, std::size_t count)
{
    ByteReader header(bytes, count, 10);
    const uint64 dataOffset = header.LittleEndian32();
    // An OS/2 header (12 bytes) keeps its sizes in 16 bits and has no compression.
    const bool os2 = header.LittleEndian32() == 12;
    const uint64 width = os2 ? header.LittleEndian16() : header.LittleEndian32();
    const int32 height = os2 ? static_cast<int32>(header.LittleEndian16())
                             : static_cast<int32>(header.LittleEndian32());
    header.Skip(2);
    const uint64 bitsPerPixel = header.LittleEndian16();
    const uint32 compression = os2 ? 0 : header.LittleEndian32();
    if (!header.Ok()) {
        return false;
    }
    // Run-length data has no size known in advance (and stb_image refuses it anyway).
    if (compression != 0 && compression != 3) {
        return true;
    }
    const uint64 rows =
        height < 0 ? static_cast<uint64>(-static_cast<int64>(height)) : static_cast<uint64>(height);
    // Widths and depths fit in 32 bits, so the row size stays within 64 bits; the division
    // keeps rows × row size from overflowing.
    const uint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    if (rows != 0 && rowBytes > count / rows) {
        return false;
    }
    return dataOffset <= count && rowBytes * rows <= count - dataOffset;
}

// Skips GIF data sub-blocks up to and including their zero terminator.
void SkipSubBlocks(ByteReader& reader)
{
    for (uint32 length = reader.Byte(); reader.Ok() && length != 0; length = reader.Byte()) {
        reader.Skip(length);
    }
}

bool GIFComplete(const uchar* bytes, std::size_t count)
{
    ByteReader reader(bytes, count, 10);
    const uint32 flags = reader.Byte();
    reader.Skip(2);
    if (flags & 0x80) {
        reader.Skip(uint64{3} << ((flags & 0x07) + 1));
    }
    while (reader.Ok()) {
        const uint32 block = reader.Byte();
        if (block == 0x21) {
            reader.Byte();
            SkipSubBlocks(reader);
        } else if (block == 0x2C) {
            reader.Skip(8);
            const uint32 imageFlags = reader.Byte();
            if (imageFlags & 0x80) {
                reader.Skip(uint64{3} << ((imageFlags & 0x07) + 1));
            }
            reader.Byte();
            SkipSubBlocks(reader);
            return reader.Ok();
        } else {
            // The trailer, or anything else, before any image.
            return false;
        }
    }
    return false;
}

bool PSDComplete(const uchar* bytes, std::size_t count)
{
    ByteReader reader(bytes, count, 12);
    const uint64 channels = reader.BigEndian16();
    const uint64 height = reader.BigEndian32();
    const uint64 width = reader.BigEndian32();
    const uint64 depth = reader.BigEndian16();
    reader.Skip(2);
    reader.Skip(reader.BigEndian32());  // colour mode data
    reader.Skip(reader.BigEndian32());  // image resources
    reader.Skip(reader.BigEndian32());  // layers and masks
    const uint32 compression = reader.BigEndian16();
    if (!reader.Ok() || width > 0x7FFFFFFF || height > 0x7FFFFFFF || channels > 56) {
        return false;
    }
    // Below 2^62 and 2^19: their product is checked by division.
    const uint64 pixels = width * height;
    const uint64 bytesPerPixel = channels * (depth / 8);
    if (compression == 0) {
        return pixels == 0 || bytesPerPixel <= reader.Remaining() / pixels;
    }
    // Other compressions stb_image refuses anyway; run-length data starts with a table of two
    // bytes a row and channel giving each row's length.
    if (compression != 1) {
        return true;
    }
    if (channels * height * 2 > reader.Remaining()) {
        return false;
    }
    uint64 data = 0;
    for (uint64 row = 0; row < channels * height && reader.Ok(); ++row) {
        data += reader.BigEndian16();
    }
    return reader.Ok() && data <= reader.Remaining();
}

}  // namespace

bool IsImageComplete(ImageFormat format, const uchar* bytes, std::size_t count,
                     std::string& problem)
{
    bool complete = true;
    switch (format) {
    case ImageFormat::kJPEG:
        if (!JPEGTablesSound(bytes, count)) {
            problem = "the JPEG file has a damaged Huffman table";
            return false;
        }
        complete = JPEGComplete(bytes, count);
        break;
    case ImageFormat::kBMP:
        complete = BMPComplete(bytes, count);
        break;
    case ImageFormat::kGIF:
        complete = GIFComplete(bytes, count);
        break;
    case ImageFormat::kPSD:
        complete = PSDComplete(bytes, count);
        break;
    case ImageFormat::kPNG:
        complete = PNGComplete(bytes, count);
        break;
    case ImageFormat::kTIFF:
    case ImageFormat::kOther:
        break;
    }
    if (!complete) {
        problem =
            std::string("the ") + ImageFormatName(format) + " file ends before its image data";
    }
    return complete;
}

}  // namespace host
