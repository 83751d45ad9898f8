#pragma once

#include "host/core/IPMUnknown.h"
#include "host/core/ids/ServiceIDs.h"

#include <string>
#include <vector>

namespace host {

// How a program run ended: its exit code (128 + the signal when a signal ended it, 127 when the
// program could not be found, 126 when it could not be started otherwise), and everything it
// wrote to standard output and standard error.
struct ProcessResult {
    int32 mExitCode = 127;
    std::string mOutput;
    std::string mError;
};

struct ProcessRun {
    std::vector<std::string> mArguments;
    ProcessResult mResult;
};

// Runs a program: arguments[0] is the program, found on PATH when it holds no "/"; each argument
// reaches the program unchanged (posix_spawnp with an argument vector, never a shell); standard
// input is /dev/null; output and error are captured. Waits until the program ends. An empty
// argument vector answers 127 without running anything.
ProcessResult SpawnProcess(const std::vector<std::string>& arguments);

// Runs a program through the running host's process runner (recorded), or directly when no
// host runs.
ProcessResult RunProcess(const std::vector<std::string>& arguments);

} // namespace host

// The session's process runner (on the session boss): runs programs (host::SpawnProcess) and
// records every run for tests.
class IProcessRunner : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPROCESSRUNNER;

    virtual host::ProcessResult Run(const std::vector<std::string>& arguments) = 0;
    virtual const std::vector<host::ProcessRun>& GetRuns() const = 0;
};
