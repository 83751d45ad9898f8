#include "host/app/RunCommand.h"

#include "host/app/ScriptRunner.h"
#include "host/files/HostSettings.h"
#include "host/testkit/FailureSink.h"
#include "host/testkit/TestHost.h"

#include <cstdlib>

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
    hostOptions.ReportTo(failures).UseSettings(host::HostSettings::DefaultsUnder(home));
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
