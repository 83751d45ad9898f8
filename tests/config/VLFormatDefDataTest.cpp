/*
 * Tests the workspace's IFormatDefData: the forms it reads from a format file, how it selects a
 * form by name, how it finds the entry of a node path, the format definition that a loaded data
 * file brings, and the image fields of that definition. The fixture starts a test host with the
 * plug-in linked and takes the interface from its workspace. It also records the workspace
 * subject's IID_IFORMATDEFDATA broadcasts, so the command tests can check what was announced, how
 * dirty the workspace got and what undo restores. TearDown releases every interface before the
 * host stops. One test calls TearDown itself to restart the host.
 */
#include "config/IFormatDefData.h"

#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/FormatInfo.h"
#include "host/core/database/IDataBase.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/IWorkspace.h"
#include "tests/config/LoadTestSupport.h"
#include "tests/config/SessionCommandTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// A format file with the forms B, SALINF, A and C (in that order in the file).
const char* const kFormatFile = R"(<edition>
  <format-def>
    <form id="B" name="Form B"><field id="b1" seq="1"/></form>
    <form id="SALINF" name="Sale"><field id="s1" seq="1"/></form>
    <form id="A" name="Form A">
      <field id="title" seq="1"/>
      <field-set id="size" seq="2"><field id="width" seq="1"/></field-set>
    </form>
    <form id="C" name="Form C"/>
  </format-def>
</edition>
)";

// A data file whose own format definition describes its records' images.
const char* const kDataWithFormats = R"(<edition>
  <sale-items name="Goods">
    <sale-item item-id="G-1" item-name="Lamp" format-ref="goods"/>
  </sale-items>
  <format-def>
    <form id="goods" name="Goods">
      <field id="photo" seq="1" image="true"/>
      <field-set id="more" seq="2">
        <field id="logo" seq="1" image="TRUE"/>
        <field id="icon" seq="2" image-id="true"/>
      </field-set>
      <field id="title" seq="3"/>
      <field id="back" seq="4" image-id="false" image="true"/>
    </form>
  </format-def>
</edition>
)";

// Its records name the form "goods", which is not defined here or in kFormatFile, so loading it
// shows the fallback to the format file and gives no image fields.
const char* const kDataWithoutFormats = R"(<edition>
  <sale-items name="Goods">
    <sale-item item-id="G-1" item-name="Lamp" format-ref="goods"/>
  </sale-items>
</edition>
)";

class VLFormatDefData : public ::testing::Test {
protected:
    VLFormatDefData() : mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn())) {}

    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        mWorkspace = mHost.QueryWorkspace();
        mFormatDef = InterfacePtr<IFormatDefData>(mWorkspace, UseDefaultIID());
        ASSERT_NE(mFormatDef, nullptr);
        InterfacePtr<ISubject> subject(mWorkspace, UseDefaultIID());
        // The recorder is made only after Start, because it needs the workspace's subject.
        mRecorder = std::make_unique<host::BroadcastRecorder>(subject.get(), IID_IFORMATDEFDATA);
        // put writes into this folder, so it must exist before any test writes a file.
        std::filesystem::create_directories(mHost.PathOf("files"));
    }

    void TearDown() override
    {
        // The reverse order of SetUp: the recorder and the interface pointers go before Stop, so
        // none of them outlives the host.
        mRecorder.reset();
        mFormatDef.reset();
        mWorkspace.reset();
        mHost.Stop();
    }

    // Writing to a name that already exists replaces the file. The path test uses this to change
    // the file behind a path that is already set.
    std::string put(const std::string& name, const std::string& bytes)
    {
        const std::string path = mHost.PathOf("files/" + name);
        WriteTestFile(path, bytes);
        return path;
    }

    void setFormatFile(const std::string& path)
    {
        mHost.Call([&] { mFormatDef->SetFormatFilePath(PMString(path)); });
    }

    void loadSessionData(const std::string& path)
    {
        InterfacePtr<IvlDataRecordSetContena> data(mWorkspace, UseDefaultIID());
        ASSERT_NE(data, nullptr);
        mHost.Call([&] { data->SetDataFile(PMString(path)); });
    }

    std::string formIds()
    {
        std::string ids;
        for (const TF::FormatInfo* form : mFormatDef->GetFormatList()) {
            // The ids are joined by single spaces, for example "A B C"; with no forms the result
            // is "".
            ids += (ids.empty() ? "" : " ") + form->getId();
        }
        return ids;
    }

    // Runs the command boss on the workspace with no extra setup of the command.
    ErrorCode process(ClassID boss) { return ProcessCommandOn(mHost, boss, mWorkspace.get()); }

    IDataBase* workspaceDataBase() { return mHost.GetWorkspaceDataBase(); }

    host::TestHost mHost;
    InterfacePtr<IWorkspace> mWorkspace;
    InterfacePtr<IFormatDefData> mFormatDef;
    std::unique_ptr<host::BroadcastRecorder> mRecorder;
};

}  // namespace

TEST_F(VLFormatDefData, ListsTheFormatFilesFormsInIdOrderWithoutTheSaleForm)
{
    EXPECT_EQ(formIds(), "");
    EXPECT_EQ(mFormatDef->GetFormatAt(0), nullptr);
    setFormatFile(put("formats.xml", kFormatFile));

    // The file holds B, SALINF, A and C in that order. The list is sorted by id and leaves SALINF
    // out, which gives "A B C".
    EXPECT_EQ(formIds(), "A B C");
    ASSERT_NE(mFormatDef->GetFormatAt(1), nullptr);
    EXPECT_EQ(mFormatDef->GetFormatAt(1)->getId(), "B");
    // Index 3 is one past the end and -1 lies before the start; both give null instead of failing.
    EXPECT_EQ(mFormatDef->GetFormatAt(3), nullptr);
    EXPECT_EQ(mFormatDef->GetFormatAt(-1), nullptr);

    // FindFormat still finds SALINF although the list leaves it out.
    TF::FormatInfo* sale = mFormatDef->FindFormat("SALINF");
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->getName(), "Sale");
    EXPECT_EQ(mFormatDef->FindFormat("Z"), nullptr);
    EXPECT_EQ(mFormatDef->IndexOfFormat(mFormatDef->FindFormat("C")), 2);
    // A form that is not listed gives 0, not -1; only no form at all gives -1.
    EXPECT_EQ(mFormatDef->IndexOfFormat(sale), 0);
    EXPECT_EQ(mFormatDef->IndexOfFormat(nullptr), -1);
}

TEST_F(VLFormatDefData, LoadFormatFileKeepsAKnownFormNameAndOtherwiseSelectsTheFirstForm)
{
    struct Row {
        const char* name;
        const char* currentName;
        int32 expectedIndex;
        const char* expectedName;
    };
    // An empty, unknown or unlisted name falls back to index 0, form A. A listed name such as "C"
    // keeps its own index, 2.
    const Row rows[] = {
        {"empty name", "", 0, "A"},
        {"unknown name", "Z", 0, "A"},
        {"the sale form is not listed", "SALINF", 0, "A"},
        {"third form", "C", 2, "C"},
    };
    setFormatFile(put("formats.xml", kFormatFile));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mFormatDef->SetFormatDefName(PMString(row.currentName));
        EXPECT_EQ(mFormatDef->LoadFormatFile(), row.expectedIndex);
        ASSERT_NE(mFormatDef->FindFormatByName(), nullptr);
        EXPECT_EQ(mFormatDef->FindFormatByName()->getId(), row.expectedName);
    }

    // Without forms nothing is selected and the name stays as it is.
    setFormatFile(mHost.PathOf("files/missing.xml"));
    mFormatDef->SetFormatDefName(PMString("Z"));
    // A missing file also returns 0, so the return value alone cannot tell an empty list from the
    // first form being selected.
    EXPECT_EQ(mFormatDef->LoadFormatFile(), 0);
    EXPECT_EQ(mFormatDef->FindFormatByName(), nullptr);
    mFormatDef->SetFormatDefName(PMString());
    EXPECT_EQ(mFormatDef->FindFormatByName(), nullptr);
}

TEST_F(VLFormatDefData, SettingThePathAgainReadsTheFileAgain)
{
    const std::string path = put("formats.xml", kFormatFile);
    setFormatFile(path);
    EXPECT_EQ(formIds(), "A B C");
    // The file now defines only form X, but the list still shows the forms read earlier.
    put("formats.xml", "<edition><format-def><form id=\"X\"/></format-def></edition>");
    // The loaded file is kept until the path is set, even to the same text.
    EXPECT_EQ(formIds(), "A B C");
    setFormatFile(path);
    EXPECT_EQ(formIds(), "X");
    EXPECT_EQ(mFormatDef->GetFormatFilePath().GetUTF8String(), path);

    // The form element is never closed, so the file does not parse. The list ends up empty rather
    // than keeping X.
    put("formats.xml", "<edition><format-def><form id=\"broken\"></format-def></edition>");
    setFormatFile(path);
    EXPECT_EQ(formIds(), "");
}

TEST_F(VLFormatDefData, FindsTheFieldEntryOfANodePath)
{
    setFormatFile(put("formats.xml", kFormatFile));
    struct Row {
        const char* path;
        const char* expectedId;  // "" for none
    };
    // Only a path that ends at a field gives an entry. "//A/size" ends at a field set and "//A" at
    // the form, so both give none, as does an unknown name.
    const Row rows[] = {
        {"//A/size/width", "width"}, {"//A/title", "title"}, {"//A/size", ""}, {"//A", ""},
        {"//A/nothing", ""},         {"//B/b1", "b1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        const TF::Format* format = mFormatDef->FindFormatOfField(PMString(row.path));
        EXPECT_EQ(format ? format->getId() : std::string(), row.expectedId);
    }
}

TEST_F(VLFormatDefData, TheDataFilesOwnFormatDefinitionWinsOverTheFormatFile)
{
    setFormatFile(put("formats.xml", kFormatFile));
    // The data file's own definition replaces the format file's forms: the list shows only
    // "goods".
    loadSessionData(put("with-formats.xml", kDataWithFormats));
    EXPECT_EQ(formIds(), "goods");

    // Data without a format definition hands back to the format file.
    loadSessionData(put("without-formats.xml", kDataWithoutFormats));
    EXPECT_EQ(formIds(), "A B C");
}

TEST_F(VLFormatDefData, ImageFieldsAreTheExactlyTrueImageEntriesOfTheFirstRecordsForm)
{
    EXPECT_TRUE(mFormatDef->GetFormatFields().empty());
    loadSessionData(put("with-formats.xml", kDataWithFormats));
    std::string ids;
    for (const TF::Format* field : mFormatDef->GetFormatFields()) {
        ids += field->getId() + " ";
    }
    // photo (image="true"), icon (image-id="true", inside a field set) and back (image="true",
    // even with image-id="false") are listed. logo is left out because "TRUE" does not match
    // "true" in case. title has neither attribute.
    EXPECT_EQ(ids, "photo icon back ");

    // Records of a form that is not defined have no image fields.
    loadSessionData(put("without-formats.xml", kDataWithoutFormats));
    EXPECT_TRUE(mFormatDef->GetFormatFields().empty());
}

TEST_F(VLFormatDefData, SetFormatFileCommandSetsThePathAndTellsThePanels)
{
    const std::string path = put("formats.xml", kFormatFile);
    // The command's string carries the path, and the command is applied to the workspace.
    ASSERT_EQ(ProcessCommandOn(mHost, kVLSetFormatFileCmdBoss, mWorkspace.get(),
                               [&](ICommand& command) { SetCommandString(command, path); }),
              kSuccess);
    EXPECT_EQ(mFormatDef->GetFormatFilePath().GetUTF8String(), path);
    EXPECT_EQ(formIds(), "A B C");
    // Exactly one broadcast is expected, written as the message class, then "by", then the sender
    // class.
    EXPECT_EQ(TakeBroadcasts(*mRecorder), "ClassID(0x3b7c28) by ClassID(0x3b7c2c); ");
    // The path is no persistent data: nothing to undo.
    EXPECT_EQ(host::TestHost::GetDirtyCount(workspaceDataBase()), 0);

    // With no target item the command still succeeds, but it leaves the path alone and announces
    // nothing.
    EXPECT_EQ(ProcessCommandOn(mHost, kVLSetFormatFileCmdBoss, nullptr,
                               [&](ICommand& command) { SetCommandString(command, "/x"); }),
              kSuccess);
    EXPECT_EQ(mFormatDef->GetFormatFilePath().GetUTF8String(), path);
    EXPECT_EQ(TakeBroadcasts(*mRecorder), "");
}

TEST_F(VLFormatDefData, FlagCommandsToggleBroadcastAndMarkTheWorkspaceOnlyOnChange)
{
    IDataBase* db = workspaceDataBase();
    // Each run flips the flag, so the second run brings the field-code flag back to false.
    ASSERT_EQ(process(kVLChangeFldCdFlgCmdBoss), kSuccess);
    EXPECT_EQ(mFormatDef->GetFldCdFlag(), kTrue);
    ASSERT_EQ(process(kVLChangeFldCdFlgCmdBoss), kSuccess);
    EXPECT_EQ(mFormatDef->GetFldCdFlag(), kFalse);
    ASSERT_EQ(process(kVLChangeIgnFmtFldEdtFlgCmdBoss), kSuccess);
    EXPECT_EQ(mFormatDef->GetIgnFmtFldEdtFlag(), kTrue);
    EXPECT_EQ(TakeBroadcasts(*mRecorder), "ClassID(0x3b7c29) by ClassID(0x3b7c2d); "
                                          "ClassID(0x3b7c29) by ClassID(0x3b7c2d); "
                                          "ClassID(0x3b7c2a) by ClassID(0x3b7c2f); ");
    // Each of the three commands counts once against the workspace.
    EXPECT_EQ(host::TestHost::GetDirtyCount(db), 3);

    // The field-code flag is persistent: undo and redo restore it.
    ASSERT_TRUE(mHost.Undo(db));  // the ignore-format-field-edit toggle
    // The first undo reverts the ignore toggle. This second one reverts the second field-code
    // toggle, so the flag is true again.
    ASSERT_TRUE(mHost.Undo(db));
    EXPECT_EQ(mFormatDef->GetFldCdFlag(), kTrue);
    ASSERT_TRUE(mHost.Redo(db));
    EXPECT_EQ(mFormatDef->GetFldCdFlag(), kFalse);

    // Setting a flag to its value changes nothing.
    mHost.Call([&] {
        // The setters are called directly with the values already held. The unchanged dirty count
        // below shows that they record nothing.
        mFormatDef->SetFldCdFlag(kFalse);
        mFormatDef->SetIgnFmtFldEdtFlag(mFormatDef->GetIgnFmtFldEdtFlag());
    });
    EXPECT_EQ(host::TestHost::GetDirtyCount(db), 3);

    // Without an item the commands do nothing.
    EXPECT_EQ(ProcessCommandOn(mHost, kVLChangeFldCdFlgCmdBoss, nullptr), kSuccess);
    EXPECT_EQ(ProcessCommandOn(mHost, kVLChangeIgnFmtFldEdtFlgCmdBoss, nullptr), kSuccess);
    EXPECT_EQ(mFormatDef->GetFldCdFlag(), kFalse);
    EXPECT_EQ(TakeBroadcasts(*mRecorder), "");
}

TEST_F(VLFormatDefData, OnlyTheFieldCodeFlagSurvivesARestart)
{
    setFormatFile(put("formats.xml", kFormatFile));
    mFormatDef->SetFormatDefName(PMString("B"));
    ASSERT_EQ(process(kVLChangeFldCdFlgCmdBoss), kSuccess);
    ASSERT_EQ(process(kVLChangeIgnFmtFldEdtFlgCmdBoss), kSuccess);
    // Stops the host in place of the fixture. The restart then reads back only what the workspace
    // kept.
    TearDown();
    ASSERT_TRUE(mHost.Start());
    InterfacePtr<IFormatDefData> restored(mHost.QueryWorkspace(), UseDefaultIID());
    ASSERT_NE(restored, nullptr);
    // Only the field-code flag comes back. The ignore flag is false again, no path is set, and so
    // no form is found by the name "B".
    EXPECT_EQ(restored->GetFldCdFlag(), kTrue);
    EXPECT_EQ(restored->GetIgnFmtFldEdtFlag(), kFalse);
    EXPECT_TRUE(restored->GetFormatFilePath().IsEmpty());
    EXPECT_EQ(restored->FindFormatByName(), nullptr);
    EXPECT_EQ(host::TestHost::GetDirtyCount(mHost.GetWorkspaceDataBase()), 0);
}
