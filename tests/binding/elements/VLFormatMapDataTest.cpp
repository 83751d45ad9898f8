#include "binding/interfaces/IvlFormatMapData.h"
#include "tests/binding/ElementDataTestSupport.h"

#include <vector>

namespace {

std::vector<std::string> ValuesOf(const IvlFormatMapData& map)
{
    return {PMString(map.GetString1()).GetUTF8String(), PMString(map.GetString2()).GetUTF8String(),
            PMString(map.GetString3()).GetUTF8String(), std::to_string(map.GetIntValue())};
}

}  // namespace

using VLFormatMapDataTest = ElementDataTest;

TEST_F(VLFormatMapDataTest, AnElementInAFrameAnswersTheFramesFormatMap)
{
    using Values = std::vector<std::string>;
    EXPECT_EQ(ValuesOf(*DataOn<IvlFormatMapData>(mElement)), (Values{"", "", "", "0"}));
    Change([&] {
        DataOn<IvlFormatMapData>(mElement)->Set(Wide("price"), Wide("Price"), Wide("lamp/price"),
                                                0);
        DataOn<IvlFormatMapData>(mLoose)->Set(Wide("title"), Wide("Title"), Wide("lamp/title"), 0);
    });
    // The frame has a format map of its own (empty): the element answers it.
    EXPECT_EQ(ValuesOf(*DataOn<IvlFormatMapData>(mElement)), (Values{"", "", "", "0"}));
    EXPECT_EQ(ValuesOf(*DataOn<IvlFormatMapData>(mLoose)),
              (Values{"title", "Title", "lamp/title", "0"}));
    Change([&] {
        DataOn<IvlFormatMapData>(mFrame)->Set(Wide("photo"), Wide("Photo"), Wide("lamp/photo"), 0);
    });
    EXPECT_EQ(ValuesOf(*DataOn<IvlFormatMapData>(mElement)),
              (Values{"photo", "Photo", "lamp/photo", "0"}));
}

TEST_F(VLFormatMapDataTest, OnlyADifferentValueMarksTheDocument)
{
    Change([&] { DataOn<IvlFormatMapData>(mFrame)->Set(Wide("c"), Wide("n"), Wide("p"), 0); });
    struct Row {
        const char* name;
        const char* code;
        int32 intValue;
        bool marks;
    };
    const Row rows[] = {
        {"equal values", "c", 0, false},
        {"another int value", "c", 1, true},
        {"another code", "d", 1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int32 dirty = DirtyCount();
        Change([&] {
            DataOn<IvlFormatMapData>(mFrame)->Set(Wide(row.code), Wide("n"), Wide("p"),
                                                  row.intValue);
        });
        EXPECT_EQ(DirtyCount() > dirty, row.marks);
        EXPECT_EQ(DataOn<IvlFormatMapData>(mFrame)->GetIntValue(), row.intValue);
    }
}
