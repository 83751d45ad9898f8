#include "runner/RunCommand.h"

#include "host/core/files/HostEnvironment.h"
#include "host/core/files/HostSettings.h"
#include "host/testkit/FailureSink.h"
#include "host/testkit/TestHost.h"
#include "runner/InterruptedLine.h"
#include "runner/ProfileFolder.h"
#include "runner/ScriptRunner.h"

#include <unistd.h>

#include "host/core/objectmodel/InterfacePtr.h"
#include <filesystem>
#include <system_error>

namespace vlhost {

// Whether the host started with a configuration file the plug-in cannot run with: each is
// named on `err`, and the script is not run (its checks would compare without the rules).
static bool RefusesConfiguration(std::ostream& err)
{
    const host::HostEnvironment* environment = host::HostEnvironment::FindActive();
    if (environment == nullptr || environment->GetRefusedConfigurations().empty()) {
        return false;
    }
    for (const std::string& problem : environment->GetRefusedConfigurations()) {
        err << "vlhost: " << problem << "; the script is not run\n";
    }
    return true;
}

int RunScriptCommand(const RunOptions& options, std::ostream& out, std::ostream& err)
{
    const std::string home = options.mScratchFolder + "/home";
    std::error_code error;
    std::filesystem::create_directories(home, error);
    if (error) {
        err << "vlhost: cannot make the folder \"" << home << "\": " << error.message() << "\n";
        return 1;
    }
    host::StreamFailureSink failures(err);
    host::TestHostOptions hostOptions;
    host::HostSettings settings = ProfileFolder(options.mProfileFolder).GetHostSettings(home);
    settings.mStartPrograms = options.mStartPrograms;
    settings.mReportTraceLog = true;
    hostOptions.ReportTo(failures).UseSettings(settings);
    if (!options.mPlugInModule.empty()) {
        hostOptions.LoadPlugInModule(options.mPlugInModule);
    }
    int status = 1;
    {
        // An interruption while the host starts or stops names what it was writing.
        InterruptedLine interrupted;
        interrupted.AtStart();
        host::TestHost testHost(hostOptions);
        if (testHost.Start() && !RefusesConfiguration(err)) {
            ScriptRunner runner(testHost, out, err, options.mOutputFolder);
            if (isatty(STDERR_FILENO)) {
                runner.ShowProgressOn(err);
            }
            status = runner.Run(options.mScriptPath);
            interrupted.AtStop();
        }
    }
    out.flush();
    if (!out) {
        err << "vlhost: cannot write to standard output\n";
        status = 1;
    }
    err.flush();
    return failures.GetFailureCount() > 0 || !err ? 1 : status;
}

}  // namespace vlhost
