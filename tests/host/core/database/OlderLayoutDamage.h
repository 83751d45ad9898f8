#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Damage that keeps a file of an older format version readable block by block but puts its
// database out of its layout: each row is the database's bytes damaged one way, the words the
// refusal must hold and the byte of the database it must name. The offsets follow the layout
// IDataBase::Write gives: next object number, root, owner, object count (16 bytes), then each
// object's number, class and block length (12 bytes), and in its block the part count and each
// part's interface, implementation and length (12 bytes) before its bytes.
namespace olderlayout {

constexpr std::size_t kRootAt = 4;
constexpr std::size_t kOwnerAt = 8;
constexpr std::size_t kObjectCountAt = 12;
constexpr std::size_t kFirstObjectAt = 16;
constexpr std::size_t kFirstBlockLengthAt = kFirstObjectAt + 8;
constexpr std::size_t kFirstPartCountAt = kFirstObjectAt + 12;
constexpr std::size_t kFirstPartAt = kFirstPartCountAt + 4;
constexpr std::size_t kFirstPartLengthAt = kFirstPartAt + 8;

struct DamageRow {
    std::string mName;
    std::string mDataBase;
    std::string mReason;
    // The byte of the database the refusal names.
    std::size_t mByte;
};

inline std::string Int32Bytes(std::uint32_t value)
{
    std::string bytes(4, '\0');
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[i] = static_cast<char>(value >> (8 * i));
    }
    return bytes;
}

inline std::uint32_t Int32At(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

inline std::string WithInt32At(std::string bytes, std::size_t at, std::uint32_t value)
{
    bytes.replace(at, 4, Int32Bytes(value));
    return bytes;
}

// How a refusal names byte `at` of the database.
inline std::string NamingByte(std::size_t at)
{
    return "(from byte " + std::to_string(at) + " of the database)";
}

// The rows for `good`, a database of at least one object whose first object has one part or
// more.
inline std::vector<DamageRow> DamageRows(const std::string& good)
{
    const std::uint32_t nextUID = Int32At(good, 0);
    const std::uint32_t objectCount = Int32At(good, kObjectCountAt);
    const std::uint32_t blockLength = Int32At(good, kFirstBlockLengthAt);
    // What the first part may hold at most: its block after the part count and its head.
    const std::uint32_t firstPartRoom = blockLength - 4 - 12;
    // The most parts the first object's block can hold.
    const std::uint32_t mostParts = (blockLength - 4) / 12;
    // The first object's block, one byte longer: its length and the bytes after it agree.
    std::string longerBlock = WithInt32At(good, kFirstBlockLengthAt, blockLength + 1);
    longerBlock.insert(kFirstPartCountAt + blockLength, 1, 'x');
    const std::string count = std::to_string(objectCount);
    return {
        {"cut in its head", good.substr(0, 10), "the database is truncated in its head", 0},
        {"cut in an object", good.substr(0, kFirstObjectAt + 6),
         "object count " + count + " is more than", kObjectCountAt},
        // Cut in the first object's block, the object count made 1 so that the count fits.
        {"cut in a block", WithInt32At(good.substr(0, kFirstPartLengthAt + 2), kObjectCountAt, 1),
         "runs past the end of the database", kFirstObjectAt},
        {"next object number 0", WithInt32At(good, 0, 0), "next object number is 0", 0},
        {"root at the next object number", WithInt32At(good, kRootAt, nextUID),
         "root object number " + std::to_string(nextUID) + " is not below", kRootAt},
        {"owner at the next object number", WithInt32At(good, kOwnerAt, nextUID),
         "owner object number " + std::to_string(nextUID) + " is not below", kOwnerAt},
        {"object count too large", WithInt32At(good, kObjectCountAt, 0x10000000),
         "object count 268435456 is more than", kObjectCountAt},
        {"object count negative", WithInt32At(good, kObjectCountAt, 0xFFFFFFFF),
         "object count 4294967295 is more than", kObjectCountAt},
        {"object number 0", WithInt32At(good, kFirstObjectAt, 0), "its object number is not",
         kFirstObjectAt},
        {"object number at the next", WithInt32At(good, kFirstObjectAt, nextUID),
         "its object number is not", kFirstObjectAt},
        {"block past the end", WithInt32At(good, kFirstBlockLengthAt, 0x7FFFFFFF),
         "runs past the end of the database", kFirstObjectAt},
        {"block one byte past the end",
         WithInt32At(good, kFirstBlockLengthAt,
                     static_cast<std::uint32_t>(good.size() - kFirstPartCountAt + 1)),
         "runs past the end of the database", kFirstObjectAt},
        {"block too short for its part count", WithInt32At(good, kFirstBlockLengthAt, 3),
         "too short to hold its part count", kFirstObjectAt},
        {"part count one more than its block holds",
         WithInt32At(good, kFirstPartCountAt, mostParts + 1),
         "its part count " + std::to_string(mostParts + 1) + " is more than", kFirstObjectAt},
        {"part one byte past its block", WithInt32At(good, kFirstPartLengthAt, firstPartRoom + 1),
         "more than the", kFirstPartAt},
        {"bytes after the last part", longerBlock, "1 bytes follow its last part", kFirstObjectAt},
        {"bytes after the database", good + "x", "unexpected data after the database", good.size()},
    };
}

}  // namespace olderlayout
