/*
 * Checks OpenWithApplication, which follows an application file's symbolic links to a program and
 * requests that program be started with the document's POSIX path as its one argument. It returns
 * whether a request was made. The TestHost records each request as a ProcessStart. With default
 * settings requests are only recorded (mStarted false) and nothing runs. A host whose settings set
 * mStartPrograms starts the program detached, so the test process is never its parent.
 */
#include "host/services/system/OpenWithApplication.h"
#include "host/core/files/HostSettings.h"
#include "host/core/files/IDFile.h"
#include "host/services/system/IProcessRunner.h"
#include "host/testkit/TemporaryFolder.h"
#include "host/testkit/TestHost.h"

#include <gtest/gtest.h>

#include "host/core/objectmodel/InterfacePtr.h"
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

// The system's `true` program, as the links below lead to it.
std::string TrueProgram()
{
    // Tries /usr/bin/true, then /bin/true. canonical resolves any links, so the result equals the
    // fully resolved path that a recorded request carries as its first argument.
    for (const char* candidate : {"/usr/bin/true", "/bin/true"}) {
        if (fs::exists(candidate)) {
            return fs::canonical(candidate).string();
        }
    }
    // An empty result when neither exists; the test stops on it.
    return std::string();
}

}  // namespace

TEST(OpenWithApplicationTest, LinksAreFollowedToTheProgramAndOnlyRecordedByDefault)
{
    host::TestHost testHost;
    ASSERT_TRUE(testHost.Start());
    const std::string program = TrueProgram();
    ASSERT_FALSE(program.empty());
    const std::string folder = testHost.PathOf("apps");
    fs::create_directories(folder);
    // Viewer leads to the program in one link and Chained in two. Editor dangles, and Loop points
    // at itself, so following it never reaches a file.
    fs::create_symlink(program, folder + "/Viewer");
    fs::create_symlink(folder + "/Viewer", folder + "/Chained");
    fs::create_symlink(folder + "/missing", folder + "/Editor");
    fs::create_symlink(folder + "/Loop", folder + "/Loop");
    // The document name holds shell syntax; the recorded argument must still equal the path
    // unchanged.
    const IDFile image = IDFile::FromPOSIXPath(testHost.PathOf("an image; $(rm -rf x).jpg"));

    struct Row {
        const char* link;
        bool asked;
    };
    // "asked" is whether a request is expected. The empty link stands for a default IDFile,
    // meaning no application at all.
    const Row rows[] = {
        {"Viewer", true}, {"Chained", true}, {"Editor", false}, {"Loop", false}, {"", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.link);
        const IDFile application =
            *row.link == '\0' ? IDFile() : IDFile::FromPOSIXPath(folder + "/" + row.link);
        EXPECT_EQ(host::OpenWithApplication(application, image), row.asked);
    }
    // A good application with an empty document makes no request.
    EXPECT_FALSE(host::OpenWithApplication(IDFile::FromPOSIXPath(folder + "/Viewer"), IDFile()));

    // Two requests, each the program and the image as they are, none started.
    const std::vector<host::ProcessStart> starts = testHost.GetProcessStarts();
    // Only Viewer and Chained make requests, so there are exactly two, both naming the resolved
    // program.
    ASSERT_EQ(starts.size(), 2u);
    for (const host::ProcessStart& start : starts) {
        EXPECT_EQ(start.mArguments, (std::vector<std::string>{program, image.GetPOSIXPath()}));
        EXPECT_FALSE(start.mStarted);
    }
    // Recorded starts are not runs, so the runner's log stays empty.
    EXPECT_TRUE(testHost.GetProcessRuns().empty());
}

TEST(OpenWithApplicationTest, AHostAllowedToStartProgramsStartsThemWithoutAZombie)
{
    host::TemporaryFolder root;
    ASSERT_FALSE(root.Path().empty());
    host::HostSettings settings = host::HostSettings::DefaultsUnder(root.Path());
    // Lets this host really start programs instead of only recording the requests.
    settings.mStartPrograms = true;
    host::TestHost testHost(host::TestHostOptions().UseSettings(settings));
    ASSERT_TRUE(testHost.Start());
    // The "application" is the shell, so the "document" it opens is a script that leaves a
    // mark: that shows the program ran with the document as its one argument.
    const std::string mark = root.Path() + "/ran";
    const std::string script = root.Path() + "/open me.sh";
    // When sh runs a script file, $0 is the script's path, so the mark holds the document path.
    // The space in "open me.sh" shows the path arrived as a single argument.
    std::ofstream(script) << "echo \"$0\" > '" << mark << "'\n";
    fs::create_symlink("/bin/sh", root.Path() + "/Shell");

    ASSERT_TRUE(host::OpenWithApplication(IDFile::FromPOSIXPath(root.Path() + "/Shell"),
                                          IDFile::FromPOSIXPath(script)));
    const std::vector<host::ProcessStart> starts = testHost.GetProcessStarts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_TRUE(starts[0].mStarted);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::string ran;
    // The started program runs on its own, so the mark is polled every 20 ms for up to 60 s, until
    // it has a line.
    while (ran.empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(mark);
        std::getline(in, ran);
    }
    EXPECT_EQ(ran, script);
    // The program was never the test's child: nothing is left for the test to reap.
    int status = 0;
    // waitpid with -1 and WNOHANG fails with ECHILD only when the process has no children at all,
    // so the started program was not left as the test's child.
    EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}
