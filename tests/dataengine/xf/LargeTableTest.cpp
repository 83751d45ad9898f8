#include "dataengine/xf/LargeTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

// A table that grows from heap memory into huge pages and back keeps every entry; its large
// memory is aligned to huge pages and writable to the end.
TEST(LargeTable, GrowingAcrossHugePagesKeepsEveryEntry)
{
    XF::LargeTable<std::uint64_t> table;
    constexpr std::uint64_t kCount = 3 * XF::kHugePageSize / sizeof(std::uint64_t) + 7;
    for (std::uint64_t i = 0; i < kCount; ++i) {
        table.push_back(i * 2654435761u);
    }
    const auto address = reinterpret_cast<std::uintptr_t>(table.data());
    EXPECT_EQ(address % XF::kHugePageSize, 0u);
    for (std::uint64_t i = 0; i < kCount; ++i) {
        ASSERT_EQ(table[i], i * 2654435761u) << "entry " << i;
    }
    table.resize(10);
    table.shrink_to_fit();
    ASSERT_EQ(table.size(), 10u);
    EXPECT_EQ(table[9], std::uint64_t{9} * 2654435761u);
}

TEST(LargeTable, SizesAroundTheThresholdGiveUsableMemory)
{
    const std::size_t sizes[] = {1,
                                 4096,
                                 XF::kHugePageSize / 4 - 1,
                                 XF::kHugePageSize / 4,
                                 XF::kHugePageSize - 1,
                                 XF::kHugePageSize,
                                 XF::kHugePageSize + 1};
    for (const std::size_t bytes : sizes) {
        SCOPED_TRACE(bytes);
        void* memory = XF::allocateTableMemory(bytes);
        ASSERT_NE(memory, nullptr);
        std::memset(memory, 0xA5, bytes);
        EXPECT_EQ(static_cast<unsigned char*>(memory)[bytes - 1], 0xA5);
        XF::freeTableMemory(memory, bytes);
    }
}

// Spare huge pages: kept memory goes to the next request of exactly its size, the last kept
// first; a size kept nowhere maps nothing; what would pass the limit is given back at once;
// releasing gives everything back.
TEST(LargeTable, SpareHugePagesServeRequestsOfTheirSizeWithinTheLimit)
{
    XF::releaseSpareHugePages();
    const std::size_t one = XF::kHugePageSize;
    const std::size_t two = 2 * XF::kHugePageSize;
    void* const a = XF::mapHugePages(one);
    void* const b = XF::mapHugePages(one);
    void* const c = XF::mapHugePages(two);
    XF::keepSpareHugePages(a, one);
    XF::keepSpareHugePages(b, one);
    XF::keepSpareHugePages(c, two);
    EXPECT_EQ(XF::getSpareHugePageBytes(), 2 * one + two);

    struct Case {
        std::size_t bytes;
        void* expected;
    };
    const Case cases[] = {
        {4 * XF::kHugePageSize, nullptr}, {one, b}, {two, c}, {one, a}, {one, nullptr}};
    for (const Case& request : cases) {
        SCOPED_TRACE(request.bytes);
        void* const taken = XF::takeSpareHugePages(request.bytes);
        EXPECT_EQ(taken, request.expected);
        if (taken != nullptr) {
            std::memset(taken, 0xA5, request.bytes);  // writable to the end
            XF::unmapHugePages(taken, request.bytes);
        }
    }
    EXPECT_EQ(XF::getSpareHugePageBytes(), 0u);

    // Over the limit: the range that does not fit is unmapped, the others stay kept.
    void* const large = XF::mapHugePages(XF::kMostSpareHugePageBytes);
    void* const small = XF::mapHugePages(one);
    XF::keepSpareHugePages(small, one);
    XF::keepSpareHugePages(large, XF::kMostSpareHugePageBytes);
    EXPECT_EQ(XF::getSpareHugePageBytes(), one);
    EXPECT_EQ(XF::takeSpareHugePages(XF::kMostSpareHugePageBytes), nullptr);
    XF::releaseSpareHugePages();
    EXPECT_EQ(XF::getSpareHugePageBytes(), 0u);
    EXPECT_EQ(XF::takeSpareHugePages(one), nullptr);
}
