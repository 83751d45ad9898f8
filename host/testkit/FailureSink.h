#pragma once

#include <ostream>
#include <string>

namespace host {

// Where the test face reports what went wrong (a host that did not start, a boss still
// referenced after the host stopped, an unanswered chooser, a fixture that could not be
// built). Tests report to GoogleTest; the runner to standard error, turning any failure into
// its exit status. Reporting does not stop anything: the test face answers harmlessly.
class FailureSink {
public:
    virtual ~FailureSink() = default;
    virtual void Fail(const std::string& message) = 0;
};

// Each failure becomes a non-fatal failure of the running GoogleTest test.
class GoogleTestFailureSink final : public FailureSink {
public:
    void Fail(const std::string& message) override;
};

// Each failure becomes a line "vlhost: <message>" on a stream; the sink counts them.
class StreamFailureSink final : public FailureSink {
public:
    explicit StreamFailureSink(std::ostream& out) : mOut(out) {}

    void Fail(const std::string& message) override;
    int GetFailureCount() const { return mFailureCount; }

private:
    std::ostream& mOut;
    int mFailureCount = 0;
};

}  // namespace host
