#pragma once

#include "host/core/ids/ServiceIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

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

// A program the host was asked to start without waiting for it (an application opening a
// file), and whether it was started: only a host whose settings allow it starts programs so.
struct ProcessStart {
    std::vector<std::string> mArguments;
    bool mStarted = false;
};

// The absolute path of the program a run or start executes: `program` itself when it holds a
// "/" (made absolute), else the first executable regular file of that name in PATH's absolute
// folders; empty when there is none.
std::string FindProgram(const std::string& program);

// Runs a program: arguments[0] is the program, found as FindProgram finds it; each argument
// reaches the program unchanged (posix_spawn of the absolute path with an argument vector, never
// a shell, not even for a file without "#!"); standard
// input is /dev/null; output and error are captured. Waits until the program ends. An empty
// argument vector answers 127 without running anything.
ProcessResult SpawnProcess(const std::vector<std::string>& arguments);

// Starts a program and returns at once: arguments[0] is the program (found as FindProgram finds
// it; posix_spawn of the absolute path), each argument reaches it unchanged (an argument vector,
// never a shell), its standard input, output and error are /dev/null. The program runs as the
// child of a short-lived intermediate process that the host waits for, so it is never left a
// zombie of the host. False when the program is not found, the intermediate process cannot be
// made, the system refuses to start the program (not an executable format, no permission) or
// an empty vector is given.
bool StartDetachedProcess(const std::vector<std::string>& arguments);

// Runs a program through the running host's process runner (recorded), or directly when no
// host runs.
ProcessResult RunProcess(const std::vector<std::string>& arguments);

}  // namespace host

// The session's process runner (on the session boss): runs programs (host::SpawnProcess) and
// records every run for tests; starts programs without waiting (host::StartDetachedProcess) when
// the host settings allow it (HostSettings::mStartPrograms) and records every such request,
// started or not.
class IProcessRunner : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPROCESSRUNNER;

    virtual host::ProcessResult Run(const std::vector<std::string>& arguments) = 0;
    virtual const std::vector<host::ProcessRun>& GetRuns() const = 0;
    // Starts the program without waiting when the settings allow it; true when it was
    // started. The request is recorded either way.
    virtual bool Start(const std::vector<std::string>& arguments) = 0;
    virtual const std::vector<host::ProcessStart>& GetStarts() const = 0;
};
