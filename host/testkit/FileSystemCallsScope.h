#pragma once

namespace host {

class FileSystemCalls;
class TestHost;

// Puts file-system calls (a FileFaults, say) in place in a TestHost for as long as it lives, and
// puts back the calls that were in place before when it goes, on every way out of its scope: a
// failed ASSERT that returns early leaves no host holding calls that no longer exist. Declare it
// after the calls, so that it goes first; the host must outlive it.
class FileSystemCallsScope {
public:
    FileSystemCallsScope(TestHost& host, FileSystemCalls& calls);
    ~FileSystemCallsScope();
    FileSystemCallsScope(const FileSystemCallsScope&) = delete;
    FileSystemCallsScope& operator=(const FileSystemCallsScope&) = delete;

private:
    TestHost& mHost;
    FileSystemCalls* mPrevious;
};

}  // namespace host
