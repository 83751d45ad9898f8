#include "common/VLFactoryList.h"
#include "dataengine/util/TraceLog.h"
#include "host/core/files/HostEnvironment.h"
#include "host/core/files/WholeFile.h"
#include "host/core/objectmodel/PlugIn.h"
#include "resources/VLID.h"
#include "resources/VLResources.h"

#include <cstdio>
#include <string>

// The plug-in's one PlugIn object: asked to register, it hands the host every record of the
// plug-in's factory list and the plug-in's resource tables.
static PlugIn sVLPlugIn(kVLPluginID, gVLFactoryList, kVLResources, &VLKeepFactoryRecords);

// One line of the trace log ("<time> [LEVEL] message"), reported as a problem of the running
// host without its time.
static ssize_t reportTraceLine(void*, const char* data, size_t size)
{
    std::string line(data, size);
    while (!line.empty() && line.back() == '\n') {
        line.pop_back();
    }
    const std::size_t level = line.find(" [");
    if (level != std::string::npos) {
        line.erase(0, level + 1);
    }
    host::ReportFileProblem(line);
    return static_cast<ssize_t>(size);
}

// A host that asks for it (a headless run, whose user sees no log file) gets the trace log's
// warnings and errors among its problems, where every refusal the plug-in logs is seen. The
// stream is unbuffered: each line the trace log writes whole reaches the host as one.
extern "C" PlugIn* GetPlugIn()
{
    if (host::HostEnvironment::GetActiveSettings().mReportTraceLog) {
        static std::FILE* const sToHost = [] {
            std::FILE* stream = fopencookie(
                nullptr, "w", cookie_io_functions_t{nullptr, reportTraceLine, nullptr, nullptr});
            if (stream != nullptr) {
                (void)setvbuf(stream, nullptr, _IONBF, 0);
            }
            return stream;
        }();
        if (sToHost != nullptr) {
            TraceLog::instance().setStream(sToHost);
            TraceLog::instance().setLevelThreshold(kTraceLevelWarn);
        }
    }
    return &sVLPlugIn;
}
