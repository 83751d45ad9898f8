/*
 * Tests TestHost, which starts and stops a host session inside its own folders. The tests cover
 * plug-ins linked in or loaded as modules, and the workspace kept in workspace.dat across
 * restarts. They also cover damaged or unwritable workspace files being set aside or left
 * untouched with a problem recorded, lazy broadcasts delivered when Call returns, and the checks
 * by which Start and Stop fail the test. Most tests call Start, act on the workspace or its file,
 * then call Stop or Restart and read the problems the host collected. File faults come from a
 * FileFaults object that a FileSystemCallsScope ties to the host.
 */
#include "host/testkit/TestHost.h"
#include "host/testkit/FileFaults.h"
#include "host/testkit/FileSystemCallsScope.h"

#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/data/IIntData.h"
#include "host/core/database/DataBaseFile.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/OlderDataBaseFile.h"
#include "host/core/database/UIDList.h"
#include "host/core/notification/ISubject.h"
#include "host/core/session/ISession.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/streams/MemoryStream.h"
#include "host/core/strings/PMString.h"
#include "host/core/strings/StringEnvironment.h"
#include "host/document/IDocument.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/ui/SDKFolderChooser.h"
#include "tests/host/plugin/ITestPlugInData.h"
#include "tests/host/testkit/SessionTestIDs.h"
#include "tests/host/testkit/SessionTestPlugIn.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using host::TestHost;
using host::TestHostOptions;

// The test plug-in in its two forms: loaded from its module with dlopen, or linked into this
// program. Either way it adds ITestPlugInData to the session workspace.
enum class PlugInForm { kModule, kLinked };

// Each test runs twice, once per PlugInForm, through INSTANTIATE_TEST_SUITE_P below.
class PlugInOnTheSessionWorkspace : public ::testing::TestWithParam<PlugInForm> {
protected:
    static TestHostOptions Options()
    {
        // The session test plug-in is linked in both forms because SetNumber needs its command
        // boss; only the plug-in under test changes form.
        TestHostOptions options = TestHostOptions().LinkPlugIn(GetSessionTestPlugIn());
        if (GetParam() == PlugInForm::kModule) {
            return options.LoadPlugInModule(VL_TEST_PLUGIN_MODULE);
        }
        return options.LinkPlugIn(GetPlugIn());
    }

    static InterfacePtr<ITestPlugInData> QueryData(const TestHost& host)
    {
        // Returns null if the workspace lacks ITestPlugInData, which the first test asserts
        // against before it reads the number.
        return InterfacePtr<ITestPlugInData>(host.QueryWorkspace(), UseDefaultIID());
    }

    // Processes the session test plug-in's command that sets the workspace's number.
    static void SetNumber(TestHost& host, int32 number)
    {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetTestNumberCmdBoss));
        // ASSERT_NE returns from SetNumber only; the calling test goes on with a fatal failure
        // recorded.
        ASSERT_NE(command, nullptr);
        InterfacePtr<IIntData>(command, UseDefaultIID())->Set(number);
        // The item list holds the workspace alone, which is the item SetTestNumberCmd::Do sets.
        command->SetItemList(UIDList(::GetUIDRef(host.QueryWorkspace().get())));
        // The command is processed inside host.Call and must report kSuccess.
        EXPECT_EQ(host.Call([&] { return CmdUtils::ProcessCommand(command); }), kSuccess);
    }
};

TEST_P(PlugInOnTheSessionWorkspace, IsCreatedDirtiedUndoneSavedAndRestored)
{
    TestHost host(Options());
    ASSERT_TRUE(host.Start());
    IDataBase* workspace = host.GetWorkspaceDataBase();
    ASSERT_NE(QueryData(host), nullptr);
    EXPECT_EQ(QueryData(host)->GetNumber(), 0);

    SetNumber(host, 7);
    EXPECT_EQ(QueryData(host)->GetNumber(), 7);
    // One dirty mark, from the command that set 7.
    EXPECT_EQ(TestHost::GetDirtyCount(workspace), 1);
    EXPECT_TRUE(workspace->IsModified());
    EXPECT_TRUE(host.Undo(workspace));
    EXPECT_EQ(QueryData(host)->GetNumber(), 0);
    EXPECT_TRUE(host.Redo(workspace));
    EXPECT_EQ(QueryData(host)->GetNumber(), 7);
    SetNumber(host, 9);
    // Setting the same number again changes nothing and is not counted.
    SetNumber(host, 9);
    // The count is two: the marks for 7 and for the first 9. The undo and redo added none, and the
    // repeated 9 added none.
    EXPECT_EQ(TestHost::GetDirtyCount(workspace), 2);

    // Restart saves the workspace and reads it back, so 9 survives while the dirty count, the
    // modified state and the undo history start fresh.
    ASSERT_TRUE(host.Restart());
    // The pointer is fetched again because it is read from the restarted host.
    workspace = host.GetWorkspaceDataBase();
    EXPECT_EQ(QueryData(host)->GetNumber(), 9);
    EXPECT_EQ(TestHost::GetDirtyCount(workspace), 0);
    EXPECT_FALSE(workspace->IsModified());
    EXPECT_EQ(workspace->GetUndoHistory().GetUndoCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothForms, PlugInOnTheSessionWorkspace,
                         ::testing::Values(PlugInForm::kModule, PlugInForm::kLinked),
                         [](const ::testing::TestParamInfo<PlugInForm>& info) {
                             // Names the two instances Module and Linked in the test names.
                             return info.param == PlugInForm::kModule ? "Module" : "Linked";
                         });

TEST(TestHost, KeepsItsFoldersAcrossRestartsAndRemovesThemAtTheEnd)
{
    std::string root;
    {
        TestHost host;
        // The root is read while the host exists, so that the end of the block can check the
        // folder is gone.
        root = host.GetRootFolder();
        ASSERT_TRUE(host.Start());
        // The home folder follows the HOME variable of the test process.
        EXPECT_EQ(std::string(std::getenv("HOME")), host.GetSettings().mHomeFolder);
        EXPECT_TRUE(
            std::filesystem::is_directory(host.GetSettings().mPluginBundleFolder + "/Resources"));
        // After Restart, the first session's workspace has been written to workspace.dat.
        ASSERT_TRUE(host.Restart());
        EXPECT_TRUE(
            std::filesystem::exists(host.GetSettings().mUserPreferencesFolder + "/workspace.dat"));
    }
    // Destroying the host removes its whole root folder.
    EXPECT_FALSE(std::filesystem::exists(root));
}

// Returns an empty string when the file is missing or empty, because getline then leaves line
// empty.
static std::string firstLine(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

TEST(TestHost, AnUnreadableWorkspaceFileIsKeptAsideAndTheSessionStartsAfresh)
{
    TestHost host(TestHostOptions().LinkPlugIn(GetPlugIn()));
    const std::string file = host.GetSettings().mUserPreferencesFolder + "/workspace.dat";
    // The file exists before Start, so Start meets it instead of creating a workspace file.
    std::ofstream(file) << "not a workspace";
    ASSERT_TRUE(host.Start());
    // Exactly one problem, naming both the damaged file and the name it is kept under.
    ASSERT_EQ(host.GetHost().GetProblems().size(), 1u);
    EXPECT_EQ(host.GetHost().GetProblems()[0],
              "\"" + file + "\" is not a VL stand-in workspace file; kept as \"" + file +
                  ".unreadable\", the session starts with a new workspace");
    EXPECT_EQ(firstLine(file + ".unreadable"), "not a workspace");
    InterfacePtr<ITestPlugInData> data(host.QueryWorkspace(), UseDefaultIID());
    ASSERT_NE(data, nullptr);
    // The new workspace carries the plug-in's data at its initial 0.
    EXPECT_EQ(data->GetNumber(), 0);
    // The reference is dropped before Stop, because Stop fails the test for a boss that is still
    // referenced, as StopFailsTheTestForABossStillReferenced shows.
    data.reset();
    host.Stop();
    // After Stop, the kept file is untouched and workspace.dat holds the newly saved workspace
    // instead of the damaged text.
    EXPECT_EQ(firstLine(file + ".unreadable"), "not a workspace");
    EXPECT_NE(firstLine(file), "not a workspace");
}

TEST(TestHost, AWorkspaceFileWithoutAWorkspaceIsGivenOneOrKeptAsideWhenFull)
{
    struct Row {
        const char* name;
        uint32 nextUID;
        const char* problem;  // empty: the file is used
    };
    // The second row's nextUID is the largest uint32, the case its name calls no object number
    // left.
    const Row rows[] = {
        {"room for a workspace", 7, ""},
        {"no object number left", 0xFFFFFFFF, "holds no workspace and has no room to make one"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestHost host;
        const std::string file = host.GetSettings().mUserPreferencesFolder + "/workspace.dat";
        // A database without objects or root, in the format before checksums.
        host::MemoryStream writer = host::MemoryStream::Writer();
        // The fields are written in order: magic text, version 1, next UID, two invalid UIDs and
        // an object count of 0.
        std::string magic = "VL stand-in workspace";
        writer.XferByte(reinterpret_cast<uchar*>(magic.data()), magic.size());
        int32 version = 1;
        uint32 nextUID = row.nextUID;
        UID none = kInvalidUID;
        int32 count = 0;
        writer.XferInt32(version);
        writer.XferInt32(nextUID);
        writer.XferID(none);
        writer.XferID(none);
        writer.XferInt32(count);
        const std::vector<uchar>& bytes = writer.Bytes();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));

        ASSERT_TRUE(host.Start());
        EXPECT_NE(host.QueryWorkspace(), nullptr);
        if (*row.problem == '\0') {
            // Only the warning that the file is of the format before checksums.
            EXPECT_EQ(host.GetHost().GetProblems(),
                      std::vector<std::string>{
                          host::DescribeOlderDataBaseFile(file, host::kPlainDataBaseFileVersion)});
            EXPECT_FALSE(std::filesystem::exists(file + ".unreadable"));
        } else {
            // The warning of the older format, then why the file is set aside.
            ASSERT_EQ(host.GetHost().GetProblems().size(), 2u);
            EXPECT_EQ(host.GetHost().GetProblems()[0],
                      host::DescribeOlderDataBaseFile(file, host::kPlainDataBaseFileVersion));
            EXPECT_EQ(host.GetHost().GetProblems()[1],
                      "\"" + file + "\" " + row.problem + "; kept as \"" + file +
                          ".unreadable\", the session starts with a new workspace");
            EXPECT_TRUE(std::filesystem::exists(file + ".unreadable"));
        }
        // Stop saves a workspace, so in either row a second Start finds a readable file and
        // records no problems.
        host.Stop();
        ASSERT_TRUE(host.Start());
        EXPECT_TRUE(host.GetHost().GetProblems().empty());
        host.Stop();
    }
}

TEST(TestHost, AnUnreadableWorkspaceFileThatCannotBeMovedIsNotOverwritten)
{
    TestHost host;
    host::FileFaults faults;
    // The scope ties faults to the host while it lives. It is declared after host, so it is
    // destroyed before host.
    host::FileSystemCallsScope faultsInPlace(host, faults);
    const std::string file = host.GetSettings().mUserPreferencesFolder + "/workspace.dat";
    std::ofstream(file) << "not a workspace";
    // Only the rename to workspace.dat.unreadable fails, with EACCES, which the message shows as
    // Permission denied.
    faults.Fail(host::FileFaults::CallKind::kRename, "workspace.dat.unreadable", EACCES);
    ASSERT_TRUE(host.Start());
    ASSERT_EQ(host.GetHost().GetProblems().size(), 1u);
    EXPECT_EQ(host.GetHost().GetProblems()[0],
              "\"" + file +
                  "\" is not a VL stand-in workspace file; it cannot be moved aside "
                  "(Permission denied), so this session starts with a new workspace and does not "
                  "save it");
    // Stopping records a second problem, because a workspace that could not replace the damaged
    // file is not saved.
    host.GetHost().Stop();
    ASSERT_EQ(host.GetHost().GetProblems().size(), 2u);
    EXPECT_EQ(host.GetHost().GetProblems()[1],
              "the session workspace is not saved: \"" + file +
                  "\" could not be used at the start and stays as it is");
    // The damaged file keeps its text because the session never wrote over it.
    EXPECT_EQ(firstLine(file), "not a workspace");
}

TEST(TestHost, EveryUnreadableWorkspaceFileIsKeptAsideUnderItsOwnNumber)
{
    TestHost host;
    const std::string file = host.GetSettings().mUserPreferencesFolder + "/workspace.dat";
    // Each start meets another damaged file.
    std::ofstream(file) << "first";
    ASSERT_TRUE(host.Start());
    host.Stop();
    // std::ios::trunc replaces the workspace the previous Stop saved with new damaged text.
    std::ofstream(file, std::ios::trunc) << "second";
    ASSERT_TRUE(host.Start());
    host.Stop();
    std::ofstream(file, std::ios::trunc) << "third";
    ASSERT_TRUE(host.Start());
    // Only the current session's problem is listed, although three files have now been set aside.
    ASSERT_EQ(host.GetHost().GetProblems().size(), 1u);
    EXPECT_EQ(host.GetHost().GetProblems()[0],
              "\"" + file + "\" is not a VL stand-in workspace file; kept as \"" + file +
                  ".unreadable.3\", the session starts with a new workspace");
    host.Stop();
    // The first kept file takes the plain suffix and later ones take .2 and .3, so no kept file is
    // overwritten.
    EXPECT_EQ(firstLine(file + ".unreadable"), "first");
    EXPECT_EQ(firstLine(file + ".unreadable.2"), "second");
    EXPECT_EQ(firstLine(file + ".unreadable.3"), "third");
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST(TestHost, AWorkspaceThatCannotBeSavedIsAProblemAndThePreviousFileStays)
{
    TestHost host;
    host::FileFaults faults;
    host::FileSystemCallsScope faultsInPlace(host, faults);
    const std::string file = host.GetSettings().mUserPreferencesFolder + "/workspace.dat";
    ASSERT_TRUE(host.Start());
    host.Stop();
    std::ifstream in(file, std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(saved.empty());

    ASSERT_TRUE(host.Start());
    // The fault is placed after Start, so only the save during the following Stop meets it.
    faults.Fail(host::FileFaults::CallKind::kWrite, "workspace.dat", ENOSPC);
    host.GetHost().Stop();
    ASSERT_FALSE(host.GetHost().GetProblems().empty());
    // ENOSPC appears as No space left on device, and the problem is the last one recorded.
    EXPECT_EQ(host.GetHost().GetProblems().back(),
              "cannot write \"" + file + "\": No space left on device");
    std::ifstream again(file, std::ios::binary);
    // The file still holds exactly the first session's bytes, so the failed write neither replaced
    // nor truncated it.
    EXPECT_EQ(
        std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()),
        saved);
}

TEST(TestHost, CallDeliversLazyBroadcastsWhenItReturns)
{
    TestHost host;
    ASSERT_TRUE(host.Start());
    InterfacePtr<ISubject> subject(host.QueryWorkspace(), UseDefaultIID());
    constexpr PMIID kProtocol{0x3B7C3C};
    // With kLazyAttachment the recorder hears this protocol's changes only when they are delivered
    // later, not as Change runs.
    host::BroadcastRecorder recorder(subject.get(), kProtocol, ISubject::kLazyAttachment);
    host.Call([&] {
        subject->Change(ClassID{0x3B7C3D}, kProtocol);
        subject->Change(ClassID{0x3B7C3E}, kProtocol);
        // Inside Call, both changes are still pending.
        EXPECT_EQ(recorder.Describe(), "");
    });
    // Both changes arrive in one lazy entry, in the order they were made.
    EXPECT_EQ(recorder.Describe(), "lazy PMIID(0x3b7c3c): ClassID(0x3b7c3d) ClassID(0x3b7c3e); ");
}

TEST(TestHost, RecorderNamesWhatSentEachBroadcast)
{
    TestHost host;
    ASSERT_TRUE(host.Start());
    InterfacePtr<IWorkspace> workspace = host.QueryWorkspace();
    InterfacePtr<ISubject> subject(workspace, UseDefaultIID());
    constexpr PMIID kProtocol{0x3B7C3C};
    // Attached without kLazyAttachment, so each Change is heard at once.
    host::BroadcastRecorder recorder(subject.get(), kProtocol);
    // Three ways to name a sender: an object, shown by its class; an interface ID, shown as a
    // PMIID; or none, shown as nothing.
    subject->Change(ClassID{0x1}, kProtocol, workspace.get());
    subject->Change(ClassID{0x2}, kProtocol, IID_IWORKSPACE);
    subject->Change(ClassID{0x3}, kProtocol);
    EXPECT_EQ(recorder.Describe(), "ClassID(0x1) on PMIID(0x3b7c3c) by ClassID(0x3f40); "
                                   "ClassID(0x2) on PMIID(0x3b7c3c) by PMIID(0x2201); "
                                   "ClassID(0x3) on PMIID(0x3b7c3c) by nothing; ");
    ASSERT_EQ(recorder.GetBroadcasts().size(), 3u);
    // mSender keeps the object that was passed to Change.
    EXPECT_EQ(recorder.GetBroadcasts()[0].mSender, workspace.get());
}

TEST(TestHost, StopFailsTheTestForABossStillReferenced)
{
    // EXPECT_NONFATAL_FAILURE passes only if the block adds a nonfatal failure containing the
    // given text. Here kept still holds the workspace when Stop runs.
    EXPECT_NONFATAL_FAILURE(
        {
            TestHost host;
            ASSERT_TRUE(host.Start());
            InterfacePtr<IWorkspace> kept = host.QueryWorkspace();
            host.Stop();
        },
        "still referenced after the host stopped: ClassID(0x3f40) UID(1) references 1");
}

TEST(TestHost, StopFailsTheTestForChoosersWithoutAnswersAndAnswersUnused)
{
    // Both imbalances are counted at Stop: a chooser shown with nothing queued, and a queued
    // answer that nothing took.
    EXPECT_NONFATAL_FAILURE(
        {
            TestHost host;
            ASSERT_TRUE(host.Start());
            SDKFolderChooser().ShowDialog();
            host.Stop();
        },
        "1 chooser(s) shown without a queued answer, 0 queued answer(s) unused");
    EXPECT_NONFATAL_FAILURE(
        {
            TestHost host;
            ASSERT_TRUE(host.Start());
            host.QueueAlertAnswer(2);
            host.Stop();
        },
        "0 chooser(s) shown without a queued answer, 1 queued answer(s) unused");
}

TEST(TestHost, StartFailsTheTestNamingTheProblem)
{
    // Start returns false, and the failure it adds names the module path that could not be loaded.
    EXPECT_NONFATAL_FAILURE(
        {
            TestHost host(TestHostOptions().LoadPlugInModule("/no/such/plugin.so"));
            EXPECT_FALSE(host.Start());
        },
        "/no/such/plugin.so");
}

TEST(TestHost, StartsInTheLocaleItIsGiven)
{
    TestHost host(TestHostOptions().Locale("ja_JP"));
    ASSERT_TRUE(host.Start());
    // The entry is added after Start, under the locale the host was given, and translation picks
    // it up.
    host::StringEnvironment::FindActive()->GetStringTables().AddEntry("ja_JP", "kOKKey", "はい");
    EXPECT_EQ(PMString("kOKKey").GetTranslatedString().GetUTF8String(), "はい");
}

TEST(TestHost, ReportsToTheFailureSinkItIsGiven)
{
    std::ostringstream out;
    // The sink is declared outside the block so that it outlives the host that reports to it.
    host::StreamFailureSink sink(out);
    {
        TestHost host(TestHostOptions().ReportTo(sink));
        ASSERT_TRUE(host.Start());
        IDocument* document = host.NewDocument();
        // Never saved, so it has no file to save to.
        EXPECT_FALSE(host.SaveDocument(document));
        host.Fail("a finding of the caller");
    }
    // Two failures, the failed save and host.Fail, each written as one line prefixed with "vlhost:
    // ".
    EXPECT_EQ(sink.GetFailureCount(), 2);
    EXPECT_EQ(out.str(),
              "vlhost: cannot save \"Untitled-1\": \"Untitled-1\" was never saved and has no "
              "file\n"
              "vlhost: a finding of the caller\n");
}

TEST(TestHost, UsesTheFoldersOfGivenSettings)
{
    // temporary only supplies a folder. It is declared first, so it is destroyed after host and
    // its folder outlasts host.
    TestHost temporary;
    // The settings are rooted at temporary's "me" folder, so host keeps its folders there.
    const host::HostSettings settings = host::HostSettings::DefaultsUnder(temporary.PathOf("me"));
    TestHost host(TestHostOptions().UseSettings(settings));
    ASSERT_TRUE(host.Start());
    EXPECT_EQ(host.GetSettings(), settings);
    // The workspace file lies under me/.vlhost/preferences.
    EXPECT_EQ(host.GetHost().GetWorkspaceFilePath(),
              temporary.PathOf("me/.vlhost/preferences/workspace.dat"));
    host.Stop();
    // Stop wrote the workspace into the folder the given settings name.
    EXPECT_TRUE(std::filesystem::exists(temporary.PathOf("me/.vlhost/preferences/workspace.dat")));
}
