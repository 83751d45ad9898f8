#include "runner/RunCommand.h"

#include "host/core/files/HostEnvironment.h"
#include "host/core/files/HostSettings.h"
#include "host/core/files/SavingInProgress.h"
#include "host/testkit/CountedWriteFaults.h"
#include "host/testkit/FailureSink.h"
#include "host/testkit/TestHost.h"
#include "runner/InterruptedLine.h"
#include "runner/ProfileFolder.h"
#include "runner/ScriptRunner.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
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

// The fault loops' hook, for the project's tests: with VLHOST_TEST_FAILED_WRITING_CALL=N the
// host's Nth writing call fails (host::CountedWriteFaults: with ENOSPC, or as an allocation
// that fails with VLHOST_TEST_WRITING_CALL_FAILURE=out-of-memory; 0 counts the calls only),
// and the run's last lines on standard error say what failed and how many calls were made
// (with 0, each call and the file it wrote).
// Null when the variable is not set or holds no count, and always in a runner built without the
// hook (VLHOST_TEST_HOOKS, the CMake option VL_RUNNER_TEST_HOOKS: on in the test builds only),
// which reads neither variable.
static std::unique_ptr<host::CountedWriteFaults> makeTestWriteFaults()
{
#ifndef VLHOST_TEST_HOOKS
    return nullptr;
#else
    const char* failedCall = getenv("VLHOST_TEST_FAILED_WRITING_CALL");
    if (failedCall == nullptr || *failedCall == '\0') {
        return nullptr;
    }
    const std::string digits = failedCall;
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) {
        return nullptr;
    }
    const char* failure = getenv("VLHOST_TEST_WRITING_CALL_FAILURE");
    const bool outOfMemory = failure != nullptr && std::string(failure) == "out-of-memory";
    return std::make_unique<host::CountedWriteFaults>(
        std::stoi(digits), outOfMemory ? host::CountedWriteFaults::FailureKind::kOutOfMemory
                                       : host::CountedWriteFaults::FailureKind::kError);
#endif
}

static void reportTestWriteFaults(const host::CountedWriteFaults& faults, std::ostream& err)
{
    int number = 0;
    for (const auto& [callName, path] : faults.GetCalls()) {
        err << "vlhost: test faults: call " << ++number << ": " << callName << " \"" << path
            << "\"\n";
    }
    err << "vlhost: test faults: " << faults.GetCallCount() << " writing calls";
    if (!faults.GetFailedPath().empty()) {
        err << ", failed: " << faults.GetFailedCallName() << " \"" << faults.GetFailedPath()
            << "\"";
    }
    err << "\n";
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
    std::ofstream lineCpuTimes;
    if (!options.mLineCpuPath.empty()) {
        lineCpuTimes.open(options.mLineCpuPath, std::ios::out | std::ios::trunc);
        if (!lineCpuTimes) {
            err << "vlhost: cannot write the lines' CPU times to \"" << options.mLineCpuPath
                << "\"\n";
            return 1;
        }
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
    const std::unique_ptr<host::CountedWriteFaults> testFaults = makeTestWriteFaults();
    try {
        // An interruption while the host starts or stops names what it was writing.
        InterruptedLine interrupted;
        interrupted.AtStart();
        host::TestHost testHost(hostOptions);
        if (testFaults) {
            testHost.UseFileSystemCalls(testFaults.get());
        }
        if (testHost.Start()) {
            if (!RefusesConfiguration(err)) {
                ScriptRunner runner(testHost, out, err, options.mOutputFolder);
                if (isatty(STDERR_FILENO)) {
                    runner.ShowProgressOn(err);
                }
                if (lineCpuTimes.is_open()) {
                    runner.WriteLineCpuTimesTo(lineCpuTimes);
                }
                status = runner.Run(options.mScriptPath);
            }
            // Stopped here rather than when it goes, so that what fails while it saves its
            // settings is caught like the rest.
            interrupted.AtStop();
            testHost.Stop();
        }
    } catch (const std::bad_alloc&) {
        // Out of memory while the host started or stopped (a line's own is told at the line).
        // The settings files it was saving are named.
        err << "vlhost: out of memory while the host started or stopped";
        for (const std::string& notSaved : host::SavingInProgress::TakeAbandoned()) {
            err << "; \"" << notSaved << "\" is not saved";
        }
        err << "\n";
        status = 1;
    }
    if (testFaults) {
        reportTestWriteFaults(*testFaults, err);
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
