#include "binding/interfaces/DataFieldElement.h"
#include "binding/interfaces/IvlFormatMapData.h"
#include "host/core/objectmodel/Boss.h"
#include "tests/binding/ElementDataTestSupport.h"

#include <optional>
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

TEST_F(VLFormatMapDataTest, AnElementThatNeverMadeItsFormatMapStillAnswersTheFrames)
{
    Change([&] {
        DataOn<IvlFormatMapData>(mFrame)->Set(Wide("photo"), Wide("Photo"), Wide("lamp/photo"), 0);
    });
    // Read without making it, the element's format map answers as a made one would: through to
    // the frame that holds the element's content, and "" for the element without content.
    struct Row {
        const char* name;
        const XMLReference& element;
        const char* code;
        const char* path;
    };
    const Row rows[] = {
        {"in the frame", mElement, "photo", "lamp/photo"},
        {"without content", mLoose, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto madeFormatMap = [&row] {
            InterfacePtr<IPMUnknown> object(row.element.GetUIDRef(), IID_IPMUNKNOWN);
            const std::optional<host::Boss::Part> part =
                host::Boss::FromInterface(object.get())->PeekPart(IID_IVLFORMATMAPDATA);
            return part && part->mImplementation != nullptr;
        };
        ASSERT_FALSE(madeFormatMap());
        const VL::DataFieldElement field(row.element);
        EXPECT_EQ(PMString(field.GetCode()).GetUTF8String(), row.code);
        EXPECT_EQ(PMString(field.GetPath()).GetUTF8String(), row.path);
        EXPECT_FALSE(madeFormatMap());
    }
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
