// Fuzz target "session_script": a session script run by the vlhost runner's ScriptRunner on a
// test host with the plug-in linked in, as `vlhost run` runs one. Any line may fail (the run
// then stops, as it does for a user); nothing may crash, hang or leak. Lines that name a path
// outside the host's own temporary folders (any "/" or "..") are left out, so that no input can
// make the run write elsewhere.
#include "fuzz/FuzzSupport.h"

#include "host/core/objectmodel/PlugIn.h"
#include "host/testkit/FailureSink.h"
#include "host/testkit/TestHost.h"
#include "runner/ScriptRunner.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include <sstream>
#include <string>

static std::string keptLines(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string kept;
    std::string line;
    while (std::getline(in, line)) {
        if (line.find('/') == std::string::npos && line.find("..") == std::string::npos) {
            kept += line + "\n";
        }
    }
    return kept;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string script = vlfuzz::WriteScratchFile("script.vls", keptLines(data, size));
    // What the test face reports (lines refused, files missing) is the script's business.
    std::ostringstream ignored;
    host::StreamFailureSink failures(ignored);
    host::TestHost testHost(host::TestHostOptions().LinkPlugIn(GetPlugIn()).ReportTo(failures));
    if (!testHost.Start()) {
        vlfuzz::Fail("the host did not start: " + ignored.str());
    }
    std::ostringstream out;
    std::ostringstream err;
    int status = 0;
    {
        vlhost::ScriptRunner runner(testHost, out, err);
        status = runner.Run(script);
    }
    vlfuzz::Check(status == 0 || status == 1, "the run answered neither 0 nor 1");
    testHost.Stop();
    return 0;
}
