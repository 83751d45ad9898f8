/*
 * Drives the not-diff field map of a running host's workspace through its commands, and checks the
 * map, the workspace's dirty count, the recorded broadcasts and the written list file.
 * NotDiffMapHost writes an optional default list into the plug-in resources folder before the host
 * starts. start() then fetches the workspace, its map interface and a broadcast recorder.
 * setFlag() and import() run the set and import commands on that workspace, so start() must
 * succeed before any other member is used.
 */
#include "config/IVLIgnoreFieldMapData.h"

#include "config/IFormatDefData.h"
#include "host/core/database/IDataBase.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/IWorkspace.h"
#include "tests/config/LoadTestSupport.h"
#include "tests/config/SessionCommandTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

// The flagged ids of a map, each in brackets; unflagged entries as "-id".
std::string describe(const NotDiffMap& map)
{
    std::string text;
    for (const auto& [id, flag] : map) {
        // Entries are written in the map's own iteration order with nothing between them, so
        // "[#]-D1[F1]" stands for three entries.
        text += flag ? "[" + id + "]" : "-" + id;
    }
    return text;
}

// A host running the plug-in, started after the default list (nullopt: none) was put into the
// plug-in resources folder.
class NotDiffMapHost {
public:
    // The file is written before start() because the map reads its default list when the host
    // starts. The files folder holds what put() writes and what the tests export.
    explicit NotDiffMapHost(const std::optional<std::string>& defaultList)
        : mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn()))
    {
        if (defaultList) {
            WriteTestFile(mHost.GetSettings().mPluginResourcesFolder + "/notDiffFormat.cfg",
                          *defaultList);
        }
        std::filesystem::create_directories(mHost.PathOf("files"));
    }
    ~NotDiffMapHost() { stop(); }

    // Returns false when the host does not start or the workspace has no not-diff map. The
    // recorder listens on the workspace subject for broadcasts about the map's interface only.
    [[nodiscard]] bool start()
    {
        if (!mHost.Start()) {
            return false;
        }
        mWorkspace = mHost.QueryWorkspace();
        mMap = InterfacePtr<IVLIgnoreFieldMapData>(mWorkspace, UseDefaultIID());
        InterfacePtr<ISubject> subject(mWorkspace, UseDefaultIID());
        mRecorder =
            std::make_unique<host::BroadcastRecorder>(subject.get(), IID_IVLIGNOREFIELDMAPDATA);
        return mMap != nullptr;
    }
    void stop()
    {
        // The recorder and the interface pointers are released before the host stops, so nothing
        // still refers to the workspace then, and start() can run again on the same object.
        mRecorder.reset();
        mMap.reset();
        mWorkspace.reset();
        mHost.Stop();
    }

    // Returns the full path, ready for import() or as the format file of a format definition.
    std::string put(const std::string& name, const std::string& bytes)
    {
        const std::string path = mHost.PathOf("files/" + name);
        WriteTestFile(path, bytes);
        return path;
    }

    // Runs the set command on the workspace with the id as its string and the flag as its bool,
    // and answers the command's error code.
    ErrorCode setFlag(const std::string& id, bool flag)
    {
        return ProcessCommandOn(mHost, kVLSetNotDiffFieldCmdBoss, mWorkspace.get(),
                                [&](ICommand& command) {
                                    SetCommandString(command, id);
                                    SetCommandBool(command, flag);
                                });
    }
    ErrorCode import(const std::string& path)
    {
        return ProcessCommandOn(mHost, kVLImportFileNotDiffFieldCmdBoss, mWorkspace.get(),
                                [&](ICommand& command) { SetCommandString(command, path); });
    }

    IDataBase* db() { return mHost.GetWorkspaceDataBase(); }
    int32 dirtyCount() { return host::TestHost::GetDirtyCount(db()); }
    std::string map() const { return describe(mMap->GetNotDiffMap()); }
    // Takes the recorded broadcasts, so each call sees only those since the last call; a call
    // whose result is ignored just clears them.
    std::string broadcasts() { return TakeBroadcasts(*mRecorder); }

    host::TestHost mHost;
    InterfacePtr<IWorkspace> mWorkspace;
    InterfacePtr<IVLIgnoreFieldMapData> mMap;
    std::unique_ptr<host::BroadcastRecorder> mRecorder;
};

}  // namespace

// Each row starts a fresh host. A list counts only with its header line: without it nothing is
// read and the map stays editable, as with no list or a header alone. Line ends of "\r\n" are cut,
// so F1 and F2 come out without a carriage return, and any id read makes the map not editable.
TEST(VLIgnoreFieldMapData, StartsFromTheDefaultListWhichDecidesWhetherItIsEditable)
{
    struct Row {
        const char* name;
        std::optional<std::string> defaultList;
        const char* expectedMap;
        bool expectedEditable;
    };
    const Row rows[] = {
        {"no default list", std::nullopt, "", true},
        {"header only", "## not-diff config file 1.0\n", "", true},
        {"one id", "## not-diff config file 1.0\nF1\n", "[F1]", false},
        {"line ends with carriage returns", "## not-diff config file 1.0\r\nF1\r\nF2\r\n",
         "[F1][F2]", false},
        {"no header", "F1\nF2\n", "", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NotDiffMapHost host(row.defaultList);
        ASSERT_TRUE(host.start());
        EXPECT_EQ(host.map(), row.expectedMap);
        EXPECT_EQ(host.mMap->IsEditable() != 0, row.expectedEditable);
        // Reading the default list is no change of the workspace.
        EXPECT_EQ(host.dirtyCount(), 0);
    }
}

TEST(VLIgnoreFieldMapData, SetsAFlagOnlyWhenItChangesAndUndoRevertsIt)
{
    NotDiffMapHost host(std::nullopt);
    ASSERT_TRUE(host.start());
    // An absent entry counts as false: clearing it adds nothing and marks nothing.
    ASSERT_EQ(host.setFlag("F1", false), kSuccess);
    EXPECT_EQ(host.map(), "");
    EXPECT_EQ(host.dirtyCount(), 0);

    // Setting F1 twice changes the map once, so the dirty count ends at 1.
    ASSERT_EQ(host.setFlag("F1", true), kSuccess);
    ASSERT_EQ(host.setFlag("F1", true), kSuccess);
    EXPECT_EQ(host.map(), "[F1]");
    EXPECT_EQ(host.dirtyCount(), 1);
    EXPECT_TRUE(host.mMap->IsNotDiffField("F1"));
    EXPECT_EQ(host.mMap->GetNotDiffFlag("F1"), kTrue);
    // Ids are matched exactly: blanks around F1 are not trimmed.
    EXPECT_EQ(host.mMap->GetNotDiffFlag(" F1 "), kFalse);
    // Three set commands give three recorded broadcasts, although only one of them changed the
    // map.
    EXPECT_EQ(host.broadcasts(), "ClassID(0x3b7c2b) by ClassID(0x3b7c30); "
                                 "ClassID(0x3b7c2b) by ClassID(0x3b7c30); "
                                 "ClassID(0x3b7c2b) by ClassID(0x3b7c30); ");

    // Clearing a flagged id keeps it as an unflagged entry, unlike the earlier clearing of an
    // absent one.
    ASSERT_EQ(host.setFlag("F1", false), kSuccess);
    EXPECT_EQ(host.map(), "-F1");
    // Undo steps back from "-F1" to "[F1]" and then to the empty map; redo brings "[F1]" back.
    ASSERT_TRUE(host.mHost.Undo(host.db()));
    EXPECT_EQ(host.map(), "[F1]");
    ASSERT_TRUE(host.mHost.Undo(host.db()));
    EXPECT_EQ(host.map(), "");
    ASSERT_TRUE(host.mHost.Redo(host.db()));
    EXPECT_EQ(host.map(), "[F1]");

    // Without an item the command does nothing.
    EXPECT_EQ(ProcessCommandOn(host.mHost, kVLSetNotDiffFieldCmdBoss, nullptr,
                               [](ICommand& command) {
                                   SetCommandString(command, "F2");
                                   SetCommandBool(command, true);
                               }),
              kSuccess);
    EXPECT_EQ(host.map(), "[F1]");
}

TEST(VLIgnoreFieldMapData, TheStoredFlaggedIdsReplaceTheDefaultListAfterARestart)
{
    // The default list flags D1; after the restart below only F1 is left.
    NotDiffMapHost host(std::string("## not-diff config file 1.0\nD1\n"));
    ASSERT_TRUE(host.start());
    ASSERT_EQ(host.setFlag("F1", true), kSuccess);
    ASSERT_EQ(host.setFlag("D1", false), kSuccess);
    // A field named "#" cannot be kept: "#" stands for an unflagged entry.
    ASSERT_EQ(host.setFlag("#", true), kSuccess);
    EXPECT_EQ(host.map(), "[#]-D1[F1]");
    host.stop();

    // After the restart the stored flags replace the default list: D1, cleared, and "#" are gone,
    // and F1 is the only flagged id.
    ASSERT_TRUE(host.start());
    EXPECT_EQ(host.map(), "[F1]");
    // The editable flag is the default list's, whatever was stored.
    EXPECT_EQ(host.mMap->IsEditable(), kFalse);
    // Loading the stored map at start marks nothing.
    EXPECT_EQ(host.dirtyCount(), 0);
}

TEST(VLIgnoreFieldMapData, ImportReplacesTheMapAndRefusesAFileThatIsNoList)
{
    NotDiffMapHost host(std::nullopt);
    ASSERT_TRUE(host.start());
    // One change before the import, so the import is the second one and the dirty count becomes 2.
    ASSERT_EQ(host.setFlag("OLD", true), kSuccess);
    // Drops the broadcast of the set command so only the import's is compared below.
    host.broadcasts();

    const std::string list = host.put("windows.ndc", "## not-diff config file 1.0\r\nF1\r\nF2\r\n");
    ASSERT_EQ(host.import(list), kSuccess);
    // The import replaces the map: OLD is gone rather than merged with F1 and F2.
    EXPECT_EQ(host.map(), "[F1][F2]");
    EXPECT_EQ(host.broadcasts(), "ClassID(0x3b7c2c) by ClassID(0x3b7c31); ");
    EXPECT_EQ(host.dirtyCount(), 2);

    struct Row {
        const char* name;
        std::string path;
    };
    // None of these is read: a file without the header, a file whose header names another version,
    // and a path with no file.
    const Row refused[] = {
        {"no header", host.put("plain.ndc", "F9\n")},
        {"header of another kind", host.put("other.ndc", "## not-diff config file 2.0\nF9\n")},
        {"missing file", host.mHost.PathOf("files/missing.ndc")},
    };
    for (const Row& row : refused) {
        SCOPED_TRACE(row.name);
        // A refused import fails without changing the map, broadcasting or marking the workspace.
        EXPECT_EQ(host.import(row.path), kFailure);
        EXPECT_EQ(host.map(), "[F1][F2]");
        EXPECT_EQ(host.broadcasts(), "");
        EXPECT_EQ(host.dirtyCount(), 2);
    }

    // One undo reverts the successful import and brings back "[OLD]".
    ASSERT_TRUE(host.mHost.Undo(host.db()));
    EXPECT_EQ(host.map(), "[OLD]");
}

// The written list is the header, then for each form in form order the flagged ids among its
// fields.
TEST(VLIgnoreFieldMapData, WritesTheFlaggedFieldsOfEveryFormInFormOrder)
{
    NotDiffMapHost host(std::nullopt);
    ASSERT_TRUE(host.start());
    const std::string path = host.mHost.PathOf("files/out.ndc");

    // Without forms the list is the header alone.
    std::string error;
    // With no forms only the header is written, and the call still succeeds.
    EXPECT_TRUE(host.mMap->WriteNotDiffConfigFile(path, error));
    EXPECT_EQ(ReadTestFile(path), "## not-diff config file 1.0\n");

    InterfacePtr<IFormatDefData> formatDef(host.mWorkspace, UseDefaultIID());
    ASSERT_NE(formatDef, nullptr);
    // Three forms: B and A share title, A keeps width and depth inside a field set, and SALINF is
    // the sale form.
    formatDef->SetFormatFilePath(PMString(host.put("formats.xml", R"(<edition><format-def>
      <form id="B"><field id="title" seq="1"/><field id="b1" seq="2"/></form>
      <form id="SALINF"><field id="s1" seq="1"/></form>
      <form id="A">
        <field-set id="size" seq="1">
          <field id="width" seq="2"/><field id="depth" seq="1"/>
        </field-set>
        <field id="title" seq="2"/>
      </form>
    </format-def></edition>)")));
    for (const char* id : {"title", "width", "depth", "s1", "F9"}) {
        ASSERT_EQ(host.setFlag(id, true), kSuccess);
    }
    // Depth stays in the map as unflagged and is not written.
    ASSERT_EQ(host.setFlag("depth", false), kSuccess);

    // A is written before B although B comes first in the file: A's field set at seq 1 gives
    // width, A's title at seq 2 follows, then B's title.
    EXPECT_TRUE(host.mMap->WriteNotDiffConfigFile(path, error));
    // A field in two forms is written once per form; "F9" is in no form, "s1" only in the sale
    // form, which is not listed.
    EXPECT_EQ(ReadTestFile(path), "## not-diff config file 1.0\nwidth\ntitle\ntitle\n");

    // A file that cannot be written is skipped, and the writer says so.
    const std::string unwritable = host.mHost.PathOf("files/no folder/out.ndc");
    // The writer returns false, fills error with the path and the system's reason, and creates no
    // folder.
    EXPECT_FALSE(host.mMap->WriteNotDiffConfigFile(unwritable, error));
    EXPECT_EQ(error, "cannot write \"" + unwritable + "\": No such file or directory");
    EXPECT_FALSE(std::filesystem::exists(host.mHost.PathOf("files/no folder")));
}
