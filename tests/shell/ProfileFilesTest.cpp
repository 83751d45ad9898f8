// The files a session of the plug-in reads from the host's folders (the workspace, the template
// place options and the two configuration files at its start, the image filter history when the
// image list shows): one that cannot be read for a reason other than its content (no
// permission, a failing disk at its open or at its read) is not damage: it stays byte for byte
// as it was after the session stopped, and what the session said (the host's problems, the
// trace log) names it.

#include "dataengine/util/TraceLog.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/testkit/FileFaults.h"
#include "host/testkit/FileSystemCallsScope.h"
#include "host/testkit/PaletteActions.h"
#include "host/testkit/TestHost.h"
#include "resources/VLID.h"
#include "tests/config/LoadTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using Call = host::FileFaults::CallKind;

// One file of the profile: its name (what a fault matches), its path in a host's folders and
// what a session does to read it beyond starting (nothing when null).
struct ProfileFile {
    const char* name;
    std::string (*path)(const host::HostSettings& settings);
    void (*use)(host::TestHost& host) = nullptr;
};

const ProfileFile kProfileFiles[] = {
    {"workspace.dat",
     [](const host::HostSettings& settings) {
         return settings.mUserPreferencesFolder + "/workspace.dat";
     }},
    {"TmplPlaceOption.dat",
     [](const host::HostSettings& settings) {
         return settings.mUserPreferencesFolder + "/VERSOLIN/TmplPlaceOption.dat";
     }},
    {"VERSOLIN_Config.xml",
     [](const host::HostSettings& settings) {
         return settings.mPluginBundleFolder + "/Resources/VERSOLIN_Config.xml";
     }},
    {"VL_NotDiff_cfg.xml",
     [](const host::HostSettings& settings) {
         return settings.mPluginResourcesFolder + "/VL_NotDiff_cfg.xml";
     }},
    {"imageFilter.lst",
     [](const host::HostSettings& settings) {
         return settings.mPluginResourcesFolder + "/imageFilter.lst";
     },
     [](host::TestHost& host) {
         EXPECT_NE(host::PaletteActions(host).ShowPanel(kImageListPanelWidgetID), nullptr);
     }},
};

struct ReadFailure {
    const char* name;
    Call call;
    int error;
    const char* reason;
};

const ReadFailure kReadFailures[] = {
    {"no permission", Call::kOpenForReading, EACCES, "Permission denied"},
    {"a failing disk at the open", Call::kOpenForReading, EIO, "Input/output error"},
    {"a failing disk at the read", Call::kRead, EIO, "Input/output error"},
};

// What a session said: the host's problems, then the trace log's lines.
std::string said(host::TestHost& host, const std::string& logPath)
{
    std::string text;
    for (const std::string& problem : host.GetHost().GetProblems()) {
        text += "problem: " + problem + "\n";
    }
    return text + ReadTestFile(logPath).value_or(std::string());
}

}  // namespace

TEST(ProfileFiles, AFileThatCannotBeReadStaysAsItIsAfterTheSessionAndIsNamed)
{
    for (const ProfileFile& file : kProfileFiles) {
        for (const ReadFailure& failure : kReadFailures) {
            SCOPED_TRACE(std::string(file.name) + ", " + failure.name);
            host::TestHost host(host::TestHostOptions().LinkPlugIn(GetPlugIn()));
            const host::HostSettings& settings = host.GetSettings();
            // A session first leaves the files it writes; the configuration is put there.
            WriteTestFile(kProfileFiles[2].path(settings), "<plugin-config/>\n");
            WriteTestFile(kProfileFiles[3].path(settings), "<plugin-config/>\n");
            WriteTestFile(kProfileFiles[4].path(settings),
                          "## image-filter list file 1.0\ns-100\n");
            ASSERT_TRUE(host.Start());
            host.Stop();
            const std::string path = file.path(settings);
            const std::optional<std::string> before = ReadTestFile(path);
            ASSERT_TRUE(before.has_value());
            ASSERT_FALSE(before->empty());

            const std::string logPath = host.PathOf("trace.log");
            TraceLog::instance().setFileName(logPath);
            host::FileFaults faults;
            host::FileSystemCallsScope faultsInPlace(host, faults);
            faults.Fail(failure.call, file.name, failure.error, /*count=*/100);
            ASSERT_TRUE(host.Start());
            if (file.use != nullptr) {
                file.use(host);
            }
            // What cannot be saved at the stop is among the problems, not a failure here.
            host.GetHost().Stop();
            TraceLog::instance().setFileName(std::string());

            EXPECT_GT(faults.GetFailedCount(), 0);
            EXPECT_EQ(ReadTestFile(path), before);
            const std::string text = said(host, logPath);
            EXPECT_NE(text.find("\"" + path + "\""), std::string::npos) << text;
            EXPECT_NE(text.find(failure.reason), std::string::npos) << text;
        }
    }
}
