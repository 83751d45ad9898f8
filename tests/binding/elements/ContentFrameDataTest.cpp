#include "binding/elements/ContentFrameData.h"
#include "binding/interfaces/IvlFieldMapData.h"
#include "binding/interfaces/IvlFormatMapData.h"
#include "binding/interfaces/IvlTmplFmtDefData.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/ReadInterface.h"
#include "tests/binding/ElementDataTestSupport.h"

#include <functional>
#include <optional>
#include <string>

using ContentFrameDataTest = ElementDataTest;

// Each part that reads through to the frame holding its element's content, read on an element
// that never made it: the one way to read without making answers what a made one would (the
// frame's value), not a fresh part's own defaults, and leaves the part unmade.
TEST_F(ContentFrameDataTest, APartNeverMadeReadsThroughToTheFrameWithoutBeingMade)
{
    struct Row {
        const char* name;
        PMIID interfaceID;
        // Gives the frame's part a value other than a fresh one's.
        std::function<void(const UIDRef& frame)> setOnFrame;
        // The value read on the element without making its part; "absent" when nothing is read.
        std::function<std::string(const UIDRef& element)> read;
        const char* expected;
    };
    const Row rows[] = {
        {"field map", IID_IVLFIELDMAPDATA,
         [](const UIDRef& frame) {
             DataOn<IvlFieldMapData>(frame)->SetFieldMap(Wide("L-100"), {}, {}, {}, {}, {}, {}, 3,
                                                         {});
         },
         [](const UIDRef& element) {
             std::string value = "absent";
             (void)host::ReadInterface<IvlFieldMapData>(element, [&](const IvlFieldMapData& map) {
                 value = PMString(map.GetRecordKey()).GetUTF8String() + " " +
                         std::to_string(map.GetIntValue());
             });
             return value;
         },
         "L-100 3"},
        {"format map", IID_IVLFORMATMAPDATA,
         [](const UIDRef& frame) {
             DataOn<IvlFormatMapData>(frame)->Set(Wide("photo"), Wide("Photo"), Wide("lamp/photo"),
                                                  5);
         },
         [](const UIDRef& element) {
             std::string value = "absent";
             (void)host::ReadInterface<IvlFormatMapData>(element, [&](const IvlFormatMapData& map) {
                 value = PMString(map.GetString1()).GetUTF8String() + " " +
                         std::to_string(map.GetIntValue());
             });
             return value;
         },
         "photo 5"},
        {"frame definition", IID_IVLTMPLFMTDEFDATA,
         [](const UIDRef& frame) {
             const InterfacePtr<IvlTmplFmtDefData> definition = DataOn<IvlTmplFmtDefData>(frame);
             definition->SetDeleteBlankItemFlag(kFalse);
             definition->SetFrameResizeOption(6);
         },
         [](const UIDRef& element) {
             std::string value = "absent";
             (void)host::ReadInterface<IvlTmplFmtDefData>(
                 element, [&](const IvlTmplFmtDefData& definition) {
                     value = std::to_string(definition.GetDeleteBlankItemFlag()) + " " +
                             std::to_string(definition.GetFrameResizeOption());
                 });
             return value;
         },
         "0 6"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const UIDRef element = mElement.GetUIDRef();
        const auto madeOnElement = [&] {
            const InterfacePtr<IPMUnknown> object(element, IID_IPMUNKNOWN);
            const std::optional<host::Boss::Part> part =
                host::Boss::FromInterface(object.get())->PeekPart(row.interfaceID);
            return part && part->mImplementation != nullptr;
        };
        Change([&] { row.setOnFrame(mFrame); });
        ASSERT_FALSE(madeOnElement());
        EXPECT_EQ(mHost.Call([&] { return row.read(element); }), row.expected);
        EXPECT_FALSE(madeOnElement());
    }
}
