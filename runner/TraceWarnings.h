#pragma once

#include <cstdio>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <sys/types.h>

namespace vlhost {

// The trace log's warnings and errors while this object lives, printed as `vlhost run` prints
// the host's problems: each line as "warning: [LEVEL] message" on the stream given, without its
// time, and a warning said once (a file read again repeats its warnings word for word). The
// lines below warnings (the load steps' traces) are left out. Made on a stack, one at a time:
// it points the process-wide trace log at itself, and back at nothing when it goes.
class TraceWarnings {
public:
    explicit TraceWarnings(std::ostream& out);
    TraceWarnings(const TraceWarnings&) = delete;
    TraceWarnings& operator=(const TraceWarnings&) = delete;
    ~TraceWarnings();

private:
    struct StreamCloser {
        void operator()(std::FILE* stream) const { (void)std::fclose(stream); }
    };
    // The trace log's stream writes here; a line may come in pieces, and is printed when whole.
    static ssize_t Write(void* self, const char* data, size_t size);
    void PrintLine(std::string line);

    std::ostream& mOut;
    std::set<std::string> mWarnedOnce;
    std::string mPartLine;
    std::unique_ptr<std::FILE, StreamCloser> mStream;
};

}  // namespace vlhost
