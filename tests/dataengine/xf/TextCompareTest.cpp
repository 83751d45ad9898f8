#include "dataengine/xf/TextCompare.h"

#include <gtest/gtest.h>

#include <string>

TEST(TextCompare, EveryByteOfEveryLengthCounts)
{
    // Lengths on both sides of each way of comparing (bytes, two half words, two words, the
    // library), each with one byte changed at every place in turn.
    for (std::size_t size = 0; size <= 40; ++size) {
        std::string text;
        for (std::size_t i = 0; i < size; ++i) {
            text += static_cast<char>('a' + i % 26);
        }
        const std::string same = text;
        ASSERT_TRUE(XF::isSameText(text, same)) << size;
        ASSERT_FALSE(XF::isSameText(text, same + "x")) << size;
        for (std::size_t place = 0; place < size; ++place) {
            std::string other = text;
            other[place] = static_cast<char>(0xC3);  // a byte above 0x7F
            ASSERT_FALSE(XF::isSameText(text, other)) << size << " at " << place;
        }
    }
    EXPECT_TRUE(XF::isSameText(std::string(), std::string_view()));
}
