/*
 * Captures the process-wide trace log through a write-only C stream made with fopencookie. Its
 * callback gathers the bytes into whole lines and hands each one to PrintLine, which strips the
 * time and drops repeated warnings before the line reaches the given stream.
 */
#include "runner/TraceWarnings.h"

#include "dataengine/util/TraceLog.h"

namespace vlhost {

TraceWarnings::TraceWarnings(std::ostream& out)
    : mOut(out),
      mStream(fopencookie(this, "w",
                          cookie_io_functions_t{nullptr, &TraceWarnings::Write, nullptr, nullptr}))
{
    // When fopencookie fails, the trace log is left pointing where it was.
    if (mStream == nullptr) {
        return;
    }
    // Unbuffered: each line the trace log writes whole arrives in one piece.
    (void)setvbuf(mStream.get(), nullptr, _IONBF, 0);
    TraceLog::instance().setStream(mStream.get());
    TraceLog::instance().setLevelThreshold(kTraceLevelWarn);
}

TraceWarnings::~TraceWarnings()
{
    TraceLog::instance().setStream(nullptr);
    TraceLog::instance().setLevelThreshold(kTraceLevelAll);
}

ssize_t TraceWarnings::Write(void* self, const char* data, size_t size)
{
    auto* warnings = static_cast<TraceWarnings*>(self);
    std::string& part = warnings->mPartLine;
    part.append(data, size);
    // A piece with no '\n' waits in mPartLine for the next write; returning size tells stdio that
    // every byte was taken.
    for (std::size_t end = part.find('\n'); end != std::string::npos; end = part.find('\n')) {
        warnings->PrintLine(part.substr(0, end));
        part.erase(0, end + 1);
    }
    return static_cast<ssize_t>(size);
}

void TraceWarnings::PrintLine(std::string line)
{
    // "<time> [LEVEL] message": the time goes, as `run` prints the line.
    const std::size_t level = line.find(" [");
    if (level != std::string::npos) {
        line.erase(0, level + 1);
    }
    // Only "[WARN] " lines are checked against mWarnedOnce; lines of any other level print every
    // time.
    if (line.rfind("[WARN] ", 0) != 0 || mWarnedOnce.insert(line).second) {
        mOut << "warning: " << line << '\n';
    }
}

}  // namespace vlhost
