/*
 * Swaps the test host's file-system calls for the given ones on construction and restores the
 * previous ones on destruction.
 */
#include "host/testkit/FileSystemCallsScope.h"

#include "host/testkit/TestHost.h"

namespace host {

FileSystemCallsScope::FileSystemCallsScope(TestHost& host, FileSystemCalls& calls)
    : mHost(host), mPrevious(host.GetFileSystemCalls())
{
    mHost.UseFileSystemCalls(&calls);
}

FileSystemCallsScope::~FileSystemCallsScope()
{
    mHost.UseFileSystemCalls(mPrevious);
}

}  // namespace host
