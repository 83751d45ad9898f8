#include "host/app/RunCommand.h"

#include "host/app/ScriptRunner.h"
#include "host/files/HostSettings.h"
#include "host/testkit/FailureSink.h"
#include "host/testkit/TestHost.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace vlhost {

int RunScriptCommand(const RunOptions& options, std::ostream& out, std::ostream& err)
{
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        err << "vlhost: HOME is not set\n";
        return 1;
    }
    host::StreamFailureSink failures(err);
    host::TestHostOptions hostOptions;
    const host::HostSettings settings = host::HostSettings::DefaultsUnder(home);
    // The plug-in writes into its resources folder (the image list's search history), so the
    // run gives it one, made when missing; scripts/install-config.sh copies the shipped files.
    std::error_code ignored;
    std::filesystem::create_directories(settings.mPluginResourcesFolder, ignored);
    hostOptions.ReportTo(failures).UseSettings(settings);
    if (!options.mPlugInModule.empty()) {
        hostOptions.LoadPlugInModule(options.mPlugInModule);
    }
    int status = 1;
    {
        host::TestHost testHost(hostOptions);
        if (testHost.Start()) {
            ScriptRunner runner(testHost, out, err);
            status = runner.Run(options.mScriptPath);
        }
    }
    return failures.GetFailureCount() > 0 ? 1 : status;
}

} // namespace vlhost
