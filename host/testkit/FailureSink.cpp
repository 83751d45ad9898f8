/*
 * Two failure sinks: one adds a non-fatal GoogleTest failure, the other counts failures and prints
 * prefixed lines.
 */
#include "host/testkit/FailureSink.h"

#include <gtest/gtest.h>

namespace host {

void GoogleTestFailureSink::Fail(const std::string& message)
{
    ADD_FAILURE() << message;
}

void StreamFailureSink::Fail(const std::string& message)
{
    ++mFailureCount;
    mOut << "vlhost: " << message << "\n";
}

}  // namespace host
