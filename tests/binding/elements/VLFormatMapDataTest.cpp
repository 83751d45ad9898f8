#include "binding/interfaces/DataFieldElement.h"
#include "binding/interfaces/IvlFormatMapData.h"
#include "host/core/database/PersistentData.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/streams/MemoryStream.h"
#include "tests/binding/ElementDataTestSupport.h"

#include <optional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> ValuesOf(const IvlFormatMapData& map)
{
    return {PMString(map.GetString1()).GetUTF8String(), PMString(map.GetString2()).GetUTF8String(),
            PMString(map.GetString3()).GetUTF8String(), std::to_string(map.GetIntValue())};
}

// The four values of a format map: code, name and path as code points (no conversion that
// could hide a difference) and the int value.
struct FormatMap {
    std::u32string code;
    std::u32string name;
    std::u32string path;
    int32 intValue;

    bool operator==(const FormatMap& other) const
    {
        return code == other.code && name == other.name && path == other.path &&
               intValue == other.intValue;
    }
};

std::ostream& operator<<(std::ostream& out, const FormatMap& map)
{
    return out << WideString(map.code) << '|' << WideString(map.name) << '|' << WideString(map.path)
               << '|' << map.intValue;
}

FormatMap FormatMapOf(const IvlFormatMapData& map)
{
    return {map.GetString1().GetCodePoints(), map.GetString2().GetCodePoints(),
            map.GetString3().GetCodePoints(), map.GetIntValue()};
}

// The persistent form the format map has always had: the three texts as WideString writes
// itself, then the int value.
std::vector<uchar> PersistentBytesOf(const FormatMap& map)
{
    host::MemoryStream writer = host::MemoryStream::Writer();
    for (const std::u32string* text : {&map.code, &map.name, &map.path}) {
        WideString(*text).ReadWrite(writer);
    }
    int32 intValue = map.intValue;
    writer.XferInt32(intValue);
    return writer.TakeBytes();
}

host::Boss::Part FormatMapPart(const UIDRef& object)
{
    InterfacePtr<IvlFormatMapData> map(object, UseDefaultIID());
    const host::Boss* boss = host::Boss::FromInterface(map.get());
    const std::optional<host::Boss::Part> part =
        boss ? boss->MakePart(IID_IVLFORMATMAPDATA) : std::nullopt;
    EXPECT_TRUE(part.has_value());
    return part ? *part : host::Boss::Part{};
}

}  // namespace

using VLFormatMapDataTest = ElementDataTest;

// The persistent bytes are those of the layout documents were saved with, whatever the texts
// hold (a packed form that got a text's place, length or code points wrong shows here), and
// reading them into another format map gives the same values and bytes; bytes that end too
// soon leave the texts read before the end and empty ones (and 0) after it.
TEST_F(VLFormatMapDataTest, PersistentBytesKeepTheirLayoutAndReadBack)
{
    const FormatMap samples[] = {
        {U"", U"", U"", 0},
        {U"", U"", U"", 42},
        {U"", U"", U"lamp/price", 0},
        {U"price", U"Price", U"//Lamps/L-100/price[1]", 3},
        {U"prix", U"Prix à l'unité", U"💡/𠀀", -7},
        {std::u32string(300, U'c'), U"", std::u32string(70000, U'p'), 1},
    };
    for (const FormatMap& sample : samples) {
        SCOPED_TRACE(::testing::PrintToString(sample).substr(0, 80));
        Change([&] {
            DataOn<IvlFormatMapData>(mLoose)->Set(WideString(sample.code), WideString(sample.name),
                                                  WideString(sample.path), sample.intValue);
        });
        EXPECT_EQ(FormatMapOf(*DataOn<IvlFormatMapData>(mLoose)), sample);
        const std::vector<uchar> bytes = host::WritePart(FormatMapPart(mLoose.GetUIDRef()));
        EXPECT_EQ(bytes, PersistentBytesOf(sample));
        mHost.Call([&] {
            InterfacePtr<IvlFormatMapData> frameMap = DataOn<IvlFormatMapData>(mFrame);
            host::ReadPart(*host::Boss::FromInterface(frameMap.get()), FormatMapPart(mFrame),
                           bytes);
        });
        EXPECT_EQ(FormatMapOf(*DataOn<IvlFormatMapData>(mFrame)), sample);
        EXPECT_EQ(host::WritePart(FormatMapPart(mFrame)), bytes);
    }

    const FormatMap full{U"1", U"22", U"333", 9};
    const std::vector<uchar> bytes = PersistentBytesOf(full);
    struct Cut {
        const char* name;
        std::size_t kept;
        FormatMap expected;
    };
    // Text n (from 1) ends at 4 * (n + n (n + 1) / 2).
    const Cut cuts[] = {
        {"inside the first length", 2, {U"", U"", U"", 0}},
        {"inside the second text", 4 * 2 + 4 + 4, {U"1", U"", U"", 0}},
        {"inside the int value", 4 * 9 + 2, {U"1", U"22", U"333", 0}},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.name);
        Change([&] {
            DataOn<IvlFormatMapData>(mFrame)->Set(WideString(full.code), WideString(full.name),
                                                  WideString(full.path), full.intValue);
        });
        mHost.Call([&] {
            InterfacePtr<IvlFormatMapData> frameMap = DataOn<IvlFormatMapData>(mFrame);
            host::ReadPart(*host::Boss::FromInterface(frameMap.get()), FormatMapPart(mFrame),
                           std::vector<uchar>(bytes.begin(), bytes.begin() + cut.kept));
        });
        EXPECT_EQ(FormatMapOf(*DataOn<IvlFormatMapData>(mFrame)), cut.expected);
    }
}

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
