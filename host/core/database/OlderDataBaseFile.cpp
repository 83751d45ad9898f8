/*
 * Checks the raw bytes of an older-format database file before any object is read, and words the
 * warning shown when such a file opens. LayoutCursor reads the little-endian 32-bit numbers and
 * tracks the offset. CheckOlderDataBaseLayout walks the head, then each object's number, class and
 * block size, and hands each block to checkParts, which walks its part headers and skips their
 * bytes. The first bound that fails stops the walk and fills `reason`, with atByte giving the
 * offset. DescribeOlderDataBaseFile only builds text.
 */
#include "host/core/database/OlderDataBaseFile.h"

#include "host/core/database/DataBaseFile.h"

#include <algorithm>
#include <vector>

namespace host {

// A database starts with its next object number, root, owner and object count.
static constexpr std::size_t kDataBaseHeadBytes = 16;
// Offsets within the 16-byte head: the next object number fills bytes 0 to 3, so root starts at 4,
// owner at 8 and the count at 12; they place the error for a bad root, owner or count.
static constexpr std::size_t kRootAt = 4;
static constexpr std::size_t kOwnerAt = 8;
static constexpr std::size_t kObjectCountAt = 12;
// An object takes at least its number, its class and its block's length.
static constexpr std::size_t kObjectHeadBytes = 12;
// A part takes at least its interface, its implementation and its bytes' length.
static constexpr std::size_t kPartHeadBytes = 12;

namespace {

// A cursor over the database bytes that reads little-endian 32-bit numbers, as IPMStream
// writes them, and says where it is.
class LayoutCursor {
public:
    LayoutCursor(const uchar* data, std::size_t size) : mData(data), mSize(size) {}

    std::size_t Position() const { return mPosition; }
    // The walk keeps the position at or below the size, because Skip only ever gets a part length
    // already checked against what is left in its block.
    std::size_t Available() const { return mSize - mPosition; }
    // False, leaving `value` alone, when fewer than four bytes are left.
    bool ReadUInt32(uint32& value)
    {
        if (Available() < 4) {
            return false;
        }
        value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            // Byte i supplies bits 8*i up, so the bytes 01 02 00 00 read as 0x0201, which is 513.
            value |= static_cast<uint32>(mData[mPosition + i]) << (8 * i);
        }
        mPosition += 4;
        return true;
    }
    void Skip(std::size_t count) { mPosition += count; }

private:
    const uchar* mData;
    std::size_t mSize;
    std::size_t mPosition = 0;
};

}  // namespace

static std::string atByte(std::size_t at)
{
    return "(from byte " + std::to_string(at) + " of the database)";
}

// The parts of the object `what` whose block is `blockSize` bytes at the cursor.
static bool checkParts(LayoutCursor& cursor, std::size_t blockSize, const std::string& what,
                       std::string& reason)
{
    const std::size_t blockStart = cursor.Position();
    const std::size_t blockEnd = blockStart + blockSize;
    uint32 count = 0;
    // The cursor only knows the end of the whole database, so the block's own size is checked
    // first; otherwise the count could be read from the next object's bytes.
    if (blockSize < 4 || !cursor.ReadUInt32(count)) {
        reason = what + ": its block of " + std::to_string(blockSize) +
                 " bytes is too short to hold its part count";
        return false;
    }
    // Each part needs at least a 12-byte header, so a 40-byte block holds at most (40 - 4) / 12 =
    // 3 parts; a larger count is refused before the loop runs.
    if (count > (blockSize - 4) / kPartHeadBytes) {
        reason = what + ": its part count " + std::to_string(count) + " is more than its " +
                 std::to_string(blockSize) + "-byte block can hold";
        return false;
    }
    std::vector<uint32> interfaces;
    for (uint32 part = 1; part <= count; ++part) {
        const std::size_t partStart = cursor.Position();
        uint32 interfaceID = 0;
        uint32 implementationID = 0;
        uint32 length = 0;
        // Measured against the block's end, not the database's, so a header never straddles into
        // the next object; blockEnd stays at or past partStart because every earlier length was
        // checked to fit.
        if (blockEnd - partStart < kPartHeadBytes || !cursor.ReadUInt32(interfaceID) ||
            !cursor.ReadUInt32(implementationID) || !cursor.ReadUInt32(length)) {
            reason = what + ": part " + std::to_string(part) + " " + atByte(partStart) +
                     " runs past the end of its block";
            return false;
        }
        // The header has just been read, so what is left runs from the cursor to the block's end,
        // not from partStart.
        if (length > blockEnd - cursor.Position()) {
            reason = what + ": part " + std::to_string(part) + " " + atByte(partStart) +
                     " has a length of " + std::to_string(length) + " bytes, more than the " +
                     std::to_string(blockEnd - cursor.Position()) + " left in its block";
            return false;
        }
        // Only the interfaces of this one object are searched, so two objects may each have a part
        // with the same interface.
        if (std::find(interfaces.begin(), interfaces.end(), interfaceID) != interfaces.end()) {
            reason = what + ": part " + std::to_string(part) + " " + atByte(partStart) +
                     " repeats the interface " + std::to_string(interfaceID);
            return false;
        }
        interfaces.push_back(interfaceID);
        cursor.Skip(length);
    }
    // Parts that stop short of the block's end leave bytes that no part claims, so the block is
    // refused.
    if (cursor.Position() != blockEnd) {
        reason = what + ": " + std::to_string(blockEnd - cursor.Position()) +
                 " bytes follow its last part in its block";
        return false;
    }
    return true;
}

bool CheckOlderDataBaseLayout(const uchar* data, std::size_t size, std::string& reason)
{
    LayoutCursor cursor(data, size);
    uint32 nextUID = 0;
    uint32 root = 0;
    uint32 owner = 0;
    uint32 count = 0;
    if (size < kDataBaseHeadBytes || !cursor.ReadUInt32(nextUID) || !cursor.ReadUInt32(root) ||
        !cursor.ReadUInt32(owner) || !cursor.ReadUInt32(count)) {
        reason = "the database is truncated in its head (" + std::to_string(size) + " of its " +
                 std::to_string(kDataBaseHeadBytes) + " bytes) " + atByte(0);
        return false;
    }
    if (nextUID == 0) {
        reason = "the database's next object number is 0 " + atByte(0);
        return false;
    }
    // A root or owner of 0 passes here, as 0 is below any next object number that got past the
    // check above. When both are too big, the root is the one reported.
    if (root >= nextUID || owner >= nextUID) {
        reason = "the database's " + std::string(root >= nextUID ? "root" : "owner") +
                 " object number " + std::to_string(root >= nextUID ? root : owner) +
                 " is not below its next object number " + std::to_string(nextUID) + " " +
                 atByte(root >= nextUID ? kRootAt : kOwnerAt);
        return false;
    }
    // Counts only the bytes after the head, at 12 per object header, so a damaged count cannot
    // drive a long loop.
    if (count > cursor.Available() / kObjectHeadBytes) {
        reason = "the database's object count " + std::to_string(count) + " is more than its " +
                 std::to_string(size) + " bytes can hold " + atByte(kObjectCountAt);
        return false;
    }
    uint32 previousUID = 0;
    for (uint32 object = 1; object <= count; ++object) {
        const std::size_t objectStart = cursor.Position();
        uint32 uid = 0;
        uint32 classID = 0;
        uint32 blockSize = 0;
        std::string what = "object " + std::to_string(object) + " of " + std::to_string(count);
        if (!cursor.ReadUInt32(uid) || !cursor.ReadUInt32(classID) ||
            !cursor.ReadUInt32(blockSize)) {
            reason = what + " " + atByte(objectStart) + " is cut short";
            return false;
        }
        what += " (UID " + std::to_string(uid) + ", " + atByte(objectStart) + ")";
        // Object numbers must rise strictly, as Write emits them from GetUIDs in ascending order;
        // previousUID starts at 0, so the first object only needs to be at least 1.
        if (uid == 0 || uid >= nextUID || uid <= previousUID) {
            reason = what + ": its object number is not " +
                     (uid <= previousUID
                          ? "above the one before it"
                          : "between 0 and the next object number " + std::to_string(nextUID));
            return false;
        }
        previousUID = uid;
        // Keeps blockStart + blockSize within the data, which the end-of-block arithmetic in
        // checkParts relies on.
        if (blockSize > cursor.Available()) {
            reason = what + ": its block of " + std::to_string(blockSize) +
                     " bytes runs past the end of the database (" +
                     std::to_string(cursor.Available()) + " bytes left)";
            return false;
        }
        if (!checkParts(cursor, blockSize, what, reason)) {
            return false;
        }
    }
    // After the last object the bytes must end exactly.
    if (cursor.Available() != 0) {
        reason = "unexpected data after the database " + atByte(cursor.Position());
        return false;
    }
    return true;
}

std::string DescribeOlderDataBaseFile(const std::string& path, int32 version)
{
    // Only kPlainDataBaseFileVersion gets the no-checksums wording; any other version passed in
    // gets the separate-checksums wording.
    const std::string carries =
        version == kPlainDataBaseFileVersion
            ? "its blocks carry no checksums"
            : "its blocks carry checksums each alone, not bound to their places";
    return "\"" + path + "\" is of the older format version " + std::to_string(version) + ": " +
           carries +
           ", so damage that keeps its layout cannot be found; saving it writes format "
           "version " +
           std::to_string(kDataBaseFileVersion);
}

}  // namespace host
