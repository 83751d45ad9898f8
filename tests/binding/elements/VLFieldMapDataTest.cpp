#include "binding/interfaces/IVLDataField.h"
#include "binding/interfaces/IvlFieldMapData.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/LoadFileXMLProc.h"
#include "dataengine/tf/Record.h"
#include "host/core/commands/ICommand.h"
#include "tests/binding/ElementDataTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// The nine values of a field map, as texts (the int value written as a number).
std::vector<std::string> ValuesOf(const IvlFieldMapData& map)
{
    std::vector<std::string> values;
    for (const WideString* text :
         {&map.GetRecordKey(), &map.GetRecordLabel(), &map.GetDataValue(), &map.GetDataLabel(),
          &map.GetDataPath(), &map.GetRecordDate(), &map.GetSortIndex()}) {
        values.push_back(PMString(*text).GetUTF8String());
    }
    values.push_back(std::to_string(map.GetIntValue()));
    values.push_back(PMString(map.GetFormatRef()).GetUTF8String());
    return values;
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
