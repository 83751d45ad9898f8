#include "binding/elements/DataFieldElementIndex.h"
#include "binding/interfaces/IVLDataField.h"
#include "binding/interfaces/IvlFieldMapData.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/LoadFileXMLProc.h"
#include "dataengine/tf/Record.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/PersistentData.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/streams/MemoryStream.h"
#include "tests/binding/ElementDataTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The nine values of a field map, as texts (the int value written as a number).
std::vector<std::string> ValuesOf(const IvlFieldMapData& map)
{
    std::vector<std::string> values;
    for (const auto getter : {&IvlFieldMapData::GetRecordKey, &IvlFieldMapData::GetRecordLabel,
                              &IvlFieldMapData::GetDataValue, &IvlFieldMapData::GetDataLabel,
                              &IvlFieldMapData::GetDataPath, &IvlFieldMapData::GetRecordDate,
                              &IvlFieldMapData::GetSortIndex}) {
        values.push_back(PMString((map.*getter)()).GetUTF8String());
    }
    values.push_back(std::to_string(map.GetIntValue()));
    values.push_back(PMString(map.GetFormatRef()).GetUTF8String());
    return values;
}

// The nine values of a field map: the eight texts in SetFieldMap's order (record key, record
// label, data value, data label, data path, record date, sort index, format ref) and the int
// value.
struct FieldMap {
    std::vector<std::u32string> texts;
    int32 intValue;
};

void SetOn(IvlFieldMapData& map, const FieldMap& values)
{
    const std::vector<WideString> texts(values.texts.begin(), values.texts.end());
    map.SetFieldMap(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6],
                    values.intValue, texts[7]);
}

// The values as code points, exactly (no conversion that could hide a difference).
FieldMap FieldMapOf(const IvlFieldMapData& map)
{
    FieldMap values{{}, map.GetIntValue()};
    for (const auto getter : {&IvlFieldMapData::GetRecordKey, &IvlFieldMapData::GetRecordLabel,
                              &IvlFieldMapData::GetDataValue, &IvlFieldMapData::GetDataLabel,
                              &IvlFieldMapData::GetDataPath, &IvlFieldMapData::GetRecordDate,
                              &IvlFieldMapData::GetSortIndex, &IvlFieldMapData::GetFormatRef}) {
        values.texts.push_back((map.*getter)().GetCodePoints());
    }
    return values;
}

bool operator==(const FieldMap& a, const FieldMap& b)
{
    return a.texts == b.texts && a.intValue == b.intValue;
}

std::ostream& operator<<(std::ostream& out, const FieldMap& values)
{
    for (const std::u32string& text : values.texts) {
        out << WideString(text) << ' ';
    }
    return out << values.intValue;
}

// The persistent form the field map has always had, written value by value: texts 1 to 7, the
// int value, then the format ref, each text as WideString writes itself.
std::vector<uchar> PersistentBytesOf(const FieldMap& values)
{
    host::MemoryStream writer = host::MemoryStream::Writer();
    for (std::size_t i = 0; i < 7; ++i) {
        WideString text(values.texts[i]);
        text.ReadWrite(writer);
    }
    int32 intValue = values.intValue;
    writer.XferInt32(intValue);
    WideString formatRef(values.texts[7]);
    formatRef.ReadWrite(writer);
    return writer.TakeBytes();
}

// The persistent part of the field map on `object`.
host::Boss::Part FieldMapPart(const UIDRef& object)
{
    InterfacePtr<IvlFieldMapData> map(object, UseDefaultIID());
    const host::Boss* boss = host::Boss::FromInterface(map.get());
    const std::optional<host::Boss::Part> part =
        boss ? boss->MakePart(IID_IVLFIELDMAPDATA) : std::nullopt;
    EXPECT_TRUE(part.has_value());
    return part ? *part : host::Boss::Part{};
}

// Maps that differ in every way the packed form could get wrong.
std::vector<std::pair<const char*, FieldMap>> SampleMaps()
{
    return {
        {"empty", {{U"", U"", U"", U"", U"", U"", U"", U""}, 0}},
        {"only the int value", {{U"", U"", U"", U"", U"", U"", U"", U""}, 42}},
        {"only the format ref", {{U"", U"", U"", U"", U"", U"", U"", U"lamp"}, 0}},
        {"ASCII",
         {{U"L-100", U"Reading lamp", U"89.00", U"EUR 89", U"//Lamps/L-100/price[1]", U"2025-02-01",
           U"1,10", U"lamp"},
          0}},
        {"non-ASCII",
         {{U"L-é", U"Leuchte für Küche", U"89,00 €", U"価格", U"//Lampen/L-é/preis[1]", U"", U"",
           U"lampe"},
          1}},
        {"astral code points", {{U"K", U"💡 lamp", U"", U"𠀀", U"", U"", U"", U"x􏿿"}, -3}},
        {"long texts",
         {{std::u32string(300, U'k'), U"", std::u32string(70000, U'v'), U"", U"", U"", U"", U"f"},
          7}},
        {"each field distinct",
         {{U"1", U"22", U"333", U"4444", U"55555", U"666666", U"7777777", U"88888888"},
          -2147483647 - 1}},
    };
}

std::string FixturePath(const std::string& name)
{
    const char* sourceDir = std::getenv("VL_SOURCE_DIR");
    const std::filesystem::path root =
        sourceDir != nullptr ? std::filesystem::path(sourceDir)
                             : std::filesystem::path(__FILE__).parent_path() / "../..";
    return (root / "tests/fixtures/dataengine" / name).string();
}

}  // namespace

class VLFieldMapDataTest : public ElementDataTest {
protected:
    // Processes VLSetFieldMapCmd on `element` with the nine values (the int value as a number).
    ErrorCode SetFieldMap(const XMLReference& element, const std::vector<std::string>& values)
    {
        return mHost.Call([&] {
            InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kVLSetFieldMapCmdBoss));
            EXPECT_NE(command, nullptr);
            if (!command) {
                return kFailure;
            }
            command->SetItemList(UIDList(element.GetUIDRef()));
            InterfacePtr<IVLDataField>(command, UseDefaultIID())->SetXMLReference(element);
            InterfacePtr<IvlFieldMapData>(command, UseDefaultIID())
                ->SetFieldMap(Wide(values[0]), Wide(values[1]), Wide(values[2]), Wide(values[3]),
                              Wide(values[4]), Wide(values[5]), Wide(values[6]),
                              std::stoi(values[7]), Wide(values[8]));
            return CmdUtils::ProcessCommand(command);
        });
    }
};

TEST_F(VLFieldMapDataTest, TheCommandSetsOneFieldOfACatalogueOnTheElementAndItsFrame)
{
    TF::LoadFileXMLProc loader;
    const std::unique_ptr<TF::DocumentRoot> catalogue =
        loader.parseFile(FixturePath("spring-catalogue.xml"));
    ASSERT_NE(catalogue, nullptr);
    const auto* price =
        dynamic_cast<const TF::Field*>(catalogue->findNode(TF::TXPATH("//Lamps/L-100/price")));
    ASSERT_NE(price, nullptr);
    const TF::Record* record = price->getRecord();
    ASSERT_NE(record, nullptr);
    const std::vector<std::string> values = {
        record->getName(),      record->getItemName(), price->getValue(),      price->getLabel(),
        price->getPathString(), record->getLastDate(), record->getSortIndex(), "0",
        record->getFormatRef()};
    EXPECT_EQ(values, (std::vector<std::string>{"L-100", "Reading lamp", "89.00", "EUR 89",
                                                "//Lamps/L-100/price[1]", "2025-02-01", "1,10", "0",
                                                "lamp"}));
    const std::vector<std::string> empty = {"", "", "", "", "", "", "", "0", ""};
    host::BroadcastRecorder heard(mDocumentSubject, IID_IVLFIELDMAPDATA);

    ASSERT_EQ(SetFieldMap(mElement, values), kSuccess);
    EXPECT_EQ(ValuesOf(*DataOn<IvlFieldMapData>(mFrame)), values);
    EXPECT_EQ(UndoCount(), 1);
    EXPECT_EQ(db()->GetUndoHistory().GetUndoName(0), "0x3b7c00kVLSetFieldMapCmdNameKey");
    ASSERT_EQ(heard.GetBroadcasts().size(), 1u);
    EXPECT_EQ(heard.GetBroadcasts()[0].mMessage, kVLFieldMapChangedMessage);
    EXPECT_EQ(heard.GetBroadcasts()[0].mSenderClass, kVLSetFieldMapCmdBoss);

    // The element's getters answer the frame's values, also after only the frame changed.
    EXPECT_EQ(ValuesOf(*DataOn<IvlFieldMapData>(mElement)), values);
    std::vector<std::string> frameOnly = values;
    frameOnly[2] = "95.00";
    frameOnly[7] = "3";
    Change([&] {
        DataOn<IvlFieldMapData>(mFrame)->SetFieldMap(
            Wide(frameOnly[0]), Wide(frameOnly[1]), Wide(frameOnly[2]), Wide(frameOnly[3]),
            Wide(frameOnly[4]), Wide(frameOnly[5]), Wide(frameOnly[6]), 3, Wide(frameOnly[8]));
    });
    EXPECT_EQ(ValuesOf(*DataOn<IvlFieldMapData>(mElement)), frameOnly);

    // Undo takes back the frame's own change, then the command's on both.
    ASSERT_TRUE(mHost.Undo(db()));
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(ValuesOf(*DataOn<IvlFieldMapData>(mFrame)), empty);
    EXPECT_EQ(ValuesOf(*DataOn<IvlFieldMapData>(mElement)), empty);
    ASSERT_TRUE(mHost.Redo(db()));
    EXPECT_EQ(ValuesOf(*DataOn<IvlFieldMapData>(mElement)), values);
}

TEST_F(VLFieldMapDataTest, SettingEqualValuesLeavesTheDocumentClean)
{
    const std::vector<std::string> values = {"K", "L", "V", "DL", "P", "D", "S", "0", "F"};
    ASSERT_EQ(SetFieldMap(mElement, values), kSuccess);
    const int32 dirty = DirtyCount();
    ASSERT_EQ(SetFieldMap(mElement, values), kSuccess);
    EXPECT_EQ(DirtyCount(), dirty);

    // Only the int value differs: all nine are stored again.
    std::vector<std::string> changed = values;
    changed[7] = "1";
    ASSERT_EQ(SetFieldMap(mElement, changed), kSuccess);
    EXPECT_GT(DirtyCount(), dirty);
    EXPECT_EQ(ValuesOf(*DataOn<IvlFieldMapData>(mFrame)), changed);
}

TEST_F(VLFieldMapDataTest, AnElementWithoutContentKeepsItsOwnValues)
{
    const std::vector<std::string> values = {"K", "L", "V", "DL", "P", "D", "S", "0", "F"};
    ASSERT_EQ(SetFieldMap(mLoose, values), kSuccess);
    EXPECT_EQ(ValuesOf(*DataOn<IvlFieldMapData>(mLoose)), values);
    EXPECT_EQ(ValuesOf(*DataOn<IvlFieldMapData>(mFrame)).front(), "");
    // A clearing command empties the element and its frame alike.
    ASSERT_EQ(SetFieldMap(mElement, values), kSuccess);
    const std::vector<std::string> empty = {"", "", "", "", "", "", "", "0", ""};
    ASSERT_EQ(SetFieldMap(mElement, empty), kSuccess);
    EXPECT_EQ(ValuesOf(*DataOn<IvlFieldMapData>(mFrame)), empty);
}

// A command whose link names no element (nil, or a UID that is not an element) changes nothing,
// and a new field map answers empty texts and 0.
TEST_F(VLFieldMapDataTest, ACommandWithoutAnElementChangesNothing)
{
    const std::vector<std::string> empty = {"", "", "", "", "", "", "", "0", ""};
    EXPECT_EQ(ValuesOf(*DataOn<IvlFieldMapData>(mFrame)), empty);
    const std::vector<std::string> values = {"K", "L", "V", "DL", "P", "D", "S", "0", "F"};
    const XMLReference targets[] = {XMLReference(), XMLReference(db(), mFrame.GetUID()),
                                    XMLReference(db(), UID(99999))};
    for (const XMLReference& target : targets) {
        SCOPED_TRACE(::testing::PrintToString(target));
        EXPECT_EQ(SetFieldMap(target, values), kSuccess);
        EXPECT_EQ(ValuesOf(*DataOn<IvlFieldMapData>(mFrame)), empty);
        EXPECT_EQ(ValuesOf(*DataOn<IvlFieldMapData>(mElement)), empty);
    }
}

// The persistent bytes are those of the layout documents were saved with, and reading them
// into another field map gives the same values and the same bytes.
TEST_F(VLFieldMapDataTest, PersistentBytesKeepTheirLayoutAndReadBack)
{
    for (const auto& sample : SampleMaps()) {
        SCOPED_TRACE(sample.first);
        const FieldMap& values = sample.second;
        Change([&] { SetOn(*DataOn<IvlFieldMapData>(mLoose), values); });
        EXPECT_EQ(FieldMapOf(*DataOn<IvlFieldMapData>(mLoose)), values);
        const std::vector<uchar> bytes = host::WritePart(FieldMapPart(mLoose.GetUIDRef()));
        EXPECT_EQ(bytes, PersistentBytesOf(values));

        mHost.Call([&] {
            InterfacePtr<IvlFieldMapData> frameMap = DataOn<IvlFieldMapData>(mFrame);
            host::ReadPart(*host::Boss::FromInterface(frameMap.get()), FieldMapPart(mFrame), bytes);
        });
        EXPECT_EQ(FieldMapOf(*DataOn<IvlFieldMapData>(mFrame)), values);
        EXPECT_EQ(host::WritePart(FieldMapPart(mFrame)), bytes);
    }
    EXPECT_TRUE(mHost.GetHost().GetProblems().empty());
}

// Bytes that end too soon leave the texts read before the end and empty ones (and 0) after it.
TEST_F(VLFieldMapDataTest, CutBytesLeaveTheValuesReadSoFar)
{
    const FieldMap full = SampleMaps().back().second;
    const std::vector<uchar> bytes = PersistentBytesOf(full);
    // Each text of the sample takes 4 bytes of length and 4 per code point: text n ends at
    // 4 * (n + n (n + 1) / 2).
    struct Row {
        const char* name;
        std::size_t kept;
        FieldMap expected;
    };
    const Row rows[] = {
        {"inside the first length", 2, {{U"", U"", U"", U"", U"", U"", U"", U""}, 0}},
        {"inside the third text", 4 * 5 + 4 + 4, {{U"1", U"22", U"", U"", U"", U"", U"", U""}, 0}},
        {"inside the int value",
         4 * 35 + 2,
         {{U"1", U"22", U"333", U"4444", U"55555", U"666666", U"7777777", U""}, 0}},
        {"inside the format ref",
         bytes.size() - 1,
         {{U"1", U"22", U"333", U"4444", U"55555", U"666666", U"7777777", U""}, full.intValue}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Change([&] { SetOn(*DataOn<IvlFieldMapData>(mFrame), full); });
        mHost.Call([&] {
            InterfacePtr<IvlFieldMapData> frameMap = DataOn<IvlFieldMapData>(mFrame);
            host::ReadPart(*host::Boss::FromInterface(frameMap.get()), FieldMapPart(mFrame),
                           std::vector<uchar>(bytes.begin(), bytes.begin() + row.kept));
        });
        EXPECT_EQ(FieldMapOf(*DataOn<IvlFieldMapData>(mFrame)), row.expected);
    }
}

// Setting the values a field map holds neither marks the document nor counts a change, and
// setting values that differ in any one of the nine does both.
TEST_F(VLFieldMapDataTest, OnlyDifferentValuesChangeAFieldMap)
{
    // The changes the document's database reports to those who follow its contents.
    const auto changes = [&] {
        return mHost.Call([&] { return mFrame.GetDataBase()->GetChangeJournal().GetPosition(); });
    };
    for (const auto& sample : SampleMaps()) {
        SCOPED_TRACE(sample.first);
        const FieldMap& values = sample.second;
        Change([&] { SetOn(*DataOn<IvlFieldMapData>(mFrame), values); });
        const int32 dirty = DirtyCount();
        const uint64 changed = changes();
        Change([&] { SetOn(*DataOn<IvlFieldMapData>(mFrame), values); });
        EXPECT_EQ(DirtyCount(), dirty);
        EXPECT_EQ(changes(), changed);

        for (std::size_t field = 0; field <= values.texts.size(); ++field) {
            SCOPED_TRACE(field);
            FieldMap other = values;
            if (field < other.texts.size()) {
                // 'e' becomes U+0165, which shares its low byte; an empty text gets one.
                std::u32string& text = other.texts[field];
                text = text.empty() ? U"e" : text.substr(0, text.size() - 1) + U"ť";
            } else {
                other.intValue += 1;
            }
            const int32 before = DirtyCount();
            Change([&] { SetOn(*DataOn<IvlFieldMapData>(mFrame), other); });
            EXPECT_GT(DirtyCount(), before);
            EXPECT_EQ(FieldMapOf(*DataOn<IvlFieldMapData>(mFrame)), other);
            Change([&] { SetOn(*DataOn<IvlFieldMapData>(mFrame), values); });
        }
    }
}
