/*
 * Checks the lifecycle of host::Host. Start builds the session with its workspace database,
 * application and active context and becomes the current host. Stop tears all of it down, restores
 * HOME, and reports the bosses still referenced and any problems, each problem a line in
 * GetProblems. Only one host can run at a time, and a Start that fails leaves no session or object
 * model behind. The tests also cover translation through plug-in string tables, and how a
 * workspace file that cannot be read, or is too large, is reported and then left in place or set
 * aside.
 */
#include "host/session/Host.h"

#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/strings/PMString.h"
#include "host/testkit/FileFaults.h"
#include "host/testkit/ReadCost.h"
#include "host/testkit/TemporaryFolder.h"
#include "host/testkit/TestHost.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

using host::Host;
using host::HostOptions;

// Options for a host whose folders are under `root`.
static HostOptions optionsUnder(const host::TemporaryFolder& root)
{
    // Settings from DefaultsUnder put the host's folders under the temporary root.
    HostOptions options;
    options.mSettings = host::HostSettings::DefaultsUnder(root.Path());
    return options;
}

// Ends each line with a newline, so an empty list gives "", which the tests compare against and
// print on failure.
static std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

TEST(Host, StartMakesTheSessionAndStopDropsIt)
{
    host::TemporaryFolder root;
    Host host(optionsUnder(root));
    // Before Start there is no session.
    EXPECT_EQ(GetExecutionContextSession(), nullptr);

    ASSERT_EQ(host.Start(), kSuccess) << joined(host.GetProblems());
    EXPECT_EQ(Host::FindCurrent(), &host);
    ISession* session = GetExecutionContextSession();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session, host.GetSession());
    InterfacePtr<IWorkspace> workspace(session->QueryWorkspace());
    ASSERT_NE(workspace, nullptr);
    // The session workspace is the root of the workspace database.
    EXPECT_EQ(::GetUIDRef(workspace.get()),
              UIDRef(host.GetWorkspaceDataBase(), host.GetWorkspaceDataBase()->GetRootUID()));
    InterfacePtr<IApplication> application(session->QueryApplication());
    EXPECT_NE(application, nullptr);
    ASSERT_NE(session->GetActiveContext(), nullptr);
    EXPECT_EQ(session->GetActiveContext()->GetContextDocument(), nullptr);
    EXPECT_NE(session->GetUtilsBoss(), nullptr);
    // Releases these references before Stop so they are not reported as leaked bosses.
    workspace.reset();
    application.reset();

    host.Stop();
    EXPECT_EQ(Host::FindCurrent(), nullptr);
    EXPECT_EQ(GetExecutionContextSession(), nullptr);
    EXPECT_EQ(GetObjectModelInstance(), nullptr);
    // Empty text means no boss was still referenced and no problem was recorded.
    EXPECT_EQ(joined(host.GetLeakedBosses()), "");
    EXPECT_EQ(joined(host.GetProblems()), "");
}

TEST(Host, SetsHomeToTheHomeFolderWhileItRuns)
{
    host::TemporaryFolder root;
    HostOptions options = optionsUnder(root);
    const char* before = std::getenv("HOME");
    // HOME may be unset; "" stands for that, both here and in the comparison after Stop.
    const std::string homeBefore = before ? before : "";
    Host host(options);
    ASSERT_EQ(host.Start(), kSuccess) << joined(host.GetProblems());
    EXPECT_EQ(std::string(std::getenv("HOME")), options.mSettings.mHomeFolder);
    host.Stop();
    const char* after = std::getenv("HOME");
    EXPECT_EQ(after ? after : "", homeBefore);
}

TEST(Host, DoesNotStartAndMakesNothingWhenSomethingIsWrong)
{
    host::TemporaryFolder root;
    struct Row {
        const char* name;
        // spoil breaks one option so that Start fails; problem is text that the problem lines must
        // contain.
        void (*spoil)(HostOptions& options);
        const char* problem;
    };
    const Row rows[] = {
        {"relative preferences folder",
         [](HostOptions& options) { options.mSettings.mUserPreferencesFolder = "prefs"; }, "prefs"},
        {"missing plug-in module",
         [](HostOptions& options) { options.mPlugInModules.push_back("/no/such/plugin.so"); },
         "/no/such/plugin.so"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HostOptions options = optionsUnder(root);
        row.spoil(options);
        Host host(options);
        EXPECT_EQ(host.Start(), kFailure);
        EXPECT_FALSE(host.IsRunning());
        EXPECT_NE(joined(host.GetProblems()).find(row.problem), std::string::npos)
            << joined(host.GetProblems());
        // A failed Start leaves no current host, no session and no object model.
        EXPECT_EQ(Host::FindCurrent(), nullptr);
        EXPECT_EQ(GetExecutionContextSession(), nullptr);
        EXPECT_EQ(GetObjectModelInstance(), nullptr);
    }
}

TEST(Host, RunsOneAtATime)
{
    host::TemporaryFolder root;
    Host first(optionsUnder(root));
    Host second(optionsUnder(root));
    ASSERT_EQ(first.Start(), kSuccess) << joined(first.GetProblems());
    // The second Start fails while the first host runs, and reports exactly one problem line.
    EXPECT_EQ(second.Start(), kFailure);
    EXPECT_EQ(joined(second.GetProblems()), "another host is running\n");
    EXPECT_EQ(Host::FindCurrent(), &first);
}

TEST(Host, ListsTheBossesStillReferencedWhenItStops)
{
    host::TemporaryFolder root;
    Host host(optionsUnder(root));
    ASSERT_EQ(host.Start(), kSuccess) << joined(host.GetProblems());
    // A reference kept past Stop makes the boss appear in GetLeakedBosses with its remaining count
    // of 1.
    InterfacePtr<IPMUnknown> kept(GetExecutionContextSession()->GetUtilsBoss(), IID_IPMUNKNOWN);
    host.Stop();
    EXPECT_EQ(joined(host.GetLeakedBosses()), "ClassID(0x3f43) UID(0) references 1\n");
    // The boss outlives its host harmlessly.
    kept.reset();
}

TEST(Host, TranslatesKeysWithThePlugInsStringTables)
{
    host::TemporaryFolder root;
    struct Form {
        const char* name;
        void (*add)(HostOptions& options);
    };
    // The same test plug-in, either linked into the test or loaded as a module file.
    const Form forms[] = {
        {"linked", [](HostOptions& options) { options.mLinkedPlugIns.push_back(GetPlugIn()); }},
        {"module",
         [](HostOptions& options) { options.mPlugInModules.push_back(VL_TEST_PLUGIN_MODULE); }},
    };
    struct Case {
        const char* name;
        const char* locale;
        const char* key;
        const char* shown;
    };
    // The cases show the lookup order: the session locale's table, then the English table, then
    // the key itself when no table has it.
    const Case cases[] = {
        {"session locale", "de_DE", "kTestPlugInGreetingKey", "Hallo"},
        {"English", kEnglishLocale, "kTestPlugInGreetingKey", "Hello"},
        {"locale lacks it: English", "de_DE", "kTestPlugInFarewellKey", "Goodbye"},
        {"no table has it: the key", "de_DE", "kTestPlugInMissingKey", "kTestPlugInMissingKey"},
    };
    for (const Form& form : forms) {
        for (const Case& row : cases) {
            SCOPED_TRACE(std::string(form.name) + ": " + row.name);
            HostOptions options = optionsUnder(root);
            options.mSettings.mLocale = row.locale;
            form.add(options);
            Host host(options);
            ASSERT_EQ(host.Start(), kSuccess) << joined(host.GetProblems());
            EXPECT_EQ(PMString(row.key).GetTranslatedString().GetUTF8String(), row.shown);
            // After Stop, translation gives back the key unchanged.
            host.Stop();
            // The tables go with the session.
            EXPECT_EQ(PMString(row.key).GetTranslatedString().GetUTF8String(), row.key);
        }
    }
}

TEST(Host, AWorkspaceFileThatCannotBeReadButIsNotDamagedStaysWhereItIs)
{
    // One case: for a plain file, the read call to fail and the errno it fails with; otherwise the
    // kind of thing put at the path instead. reason is text the problem must contain.
    struct Row {
        const char* name;
        host::FileFaults::CallKind call;  // the read's call that fails, when a fault
        int error;
        const char* kind;  // "file", "folder", "fifo" or "dangling link"
        const char* reason;
    };
    using Call = host::FileFaults::CallKind;
    const Row rows[] = {
        {"no permission", Call::kOpenForReading, EACCES, "file", "Permission denied"},
        {"a read-only file system", Call::kOpenForReading, EROFS, "file", "Read-only file system"},
        {"a failing disk", Call::kRead, EIO, "file", "Input/output error"},
        {"a folder", Call::kRead, 0, "folder", "is a folder, not a file"},
        {"a fifo", Call::kRead, 0, "fifo", "is not a regular file (a device, fifo or socket)"},
        {"a link to nothing", Call::kRead, 0, "dangling link", "No such file or directory"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host::TestHost host;
        host::FileFaults faults;
        host.UseFileSystemCalls(&faults);
        const std::string file = host.GetSettings().mUserPreferencesFolder + "/workspace.dat";
        // A good workspace file first.
        ASSERT_TRUE(host.Start());
        host.Stop();
        const std::string kind = row.kind;
        std::string saved;
        if (kind == "file") {
            std::ifstream in(file, std::ios::binary);
            saved.assign(std::istreambuf_iterator<char>(in), {});
            ASSERT_FALSE(saved.empty());
            // Fails the given call on workspace.dat with the given errno for up to 100 calls, so
            // every attempt during the start fails. Faults are injected only for a plain file. The
            // other kinds replace the file with a non-empty folder, a fifo, or a link to a missing
            // target.
            faults.Fail(row.call, "workspace.dat", row.error, /*count=*/100);
        } else {
            std::filesystem::remove(file);
            if (kind == "folder") {
                std::filesystem::create_directories(file + "/inside");
            } else if (kind == "fifo") {
                ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
            } else {
                std::filesystem::create_symlink(file + ".gone", file);
            }
        }
        // symlink_status does not follow links, so a dangling link is recorded as a link. The type
        // is compared again after Stop.
        const auto type = std::filesystem::symlink_status(file).type();

        ASSERT_TRUE(host.Start());
        // Start still succeeds, with exactly one problem that names the quoted path, gives the
        // reason, and says the file stays as it is.
        ASSERT_EQ(host.GetHost().GetProblems().size(), 1u);
        const std::string& problem = host.GetHost().GetProblems()[0];
        EXPECT_NE(problem.find("\"" + file + "\""), std::string::npos) << problem;
        EXPECT_NE(problem.find(row.reason), std::string::npos) << problem;
        EXPECT_NE(problem.find("it stays as it is"), std::string::npos) << problem;
        // Not saved at stop, which is said as for any settings file that cannot be saved.
        host.GetHost().Stop();
        ASSERT_EQ(host.GetHost().GetProblems().size(), 2u);
        EXPECT_EQ(host.GetHost().GetProblems()[1],
                  "the session workspace is not saved: \"" + file +
                      "\" could not be used at the start and stays as it is");
        // Untouched, also at stop: nothing set aside, nothing written in its place.
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), type);
        // Unlike the oversized case, nothing is set aside under ".unreadable".
        EXPECT_FALSE(std::filesystem::exists(file + ".unreadable"));
        if (kind == "file") {
            std::ifstream in(file, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), saved);
        }
        // faults is destroyed before host at the end of each pass, so the host stops using it
        // first.
        host.UseFileSystemCalls(nullptr);
    }
}

TEST(Host, AFourGigabyteWorkspaceFileIsRefusedUnreadAndKeptAside)
{
    host::TestHost host;
    const std::string file = host.GetSettings().mUserPreferencesFolder + "/workspace.dat";
    ASSERT_TRUE(host.Start());
    host.Stop();
    // truncate sets the size to kFourGigabytes without writing the bytes.
    ASSERT_EQ(truncate(file.c_str(), static_cast<off_t>(host::kFourGigabytes)), 0);
    bool started = false;
    // MeasureReadCost reports the bytes read and the peak memory growth while the start runs.
    const host::ReadCost cost = host::MeasureReadCost([&] { started = host.Start(); });
    ASSERT_TRUE(started);
    // The refusal must read fewer than kReadAtMostForARefusal bytes and grow memory by less than
    // 100 << 20 bytes (100 MiB).
    EXPECT_LT(cost.mBytesRead, host::kReadAtMostForARefusal);
    EXPECT_LT(cost.mPeakGrowthBytes, 100u << 20);
    ASSERT_EQ(host.GetHost().GetProblems().size(), 1u);
    EXPECT_NE(host.GetHost().GetProblems()[0].find("is too large"), std::string::npos)
        << host.GetHost().GetProblems()[0];
    host.Stop();
    // After Stop the whole file has been kept aside under ".unreadable", still its full size.
    EXPECT_EQ(std::filesystem::file_size(file + ".unreadable"), host::kFourGigabytes);
}
