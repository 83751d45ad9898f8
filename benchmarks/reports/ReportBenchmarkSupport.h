#pragma once

// What the report benchmarks share: a scratch folder, a host started with the plug-in in it,
// processor time and the resident memory of the process.

#include "host/core/objectmodel/PlugIn.h"
#include "host/session/Host.h"

#include <time.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace reportbench {

// A host with the plug-in linked in, its folders under `folder`; null (with a message) when it
// does not start.
inline std::unique_ptr<host::Host> startHost(const std::string& folder)
{
    host::HostOptions options;
    options.mSettings = host::HostSettings::DefaultsUnder(folder);
    for (const std::string* made :
         {&options.mSettings.mPluginBundleFolder, &options.mSettings.mPluginResourcesFolder,
          &options.mSettings.mUserPreferencesFolder}) {
        std::filesystem::create_directories(*made);
    }
    std::filesystem::create_directories(options.mSettings.mPluginBundleFolder + "/Resources");
    options.mLinkedPlugIns.push_back(GetPlugIn());
    auto started = std::make_unique<host::Host>(options);
    if (started->Start() != kSuccess) {
        std::fprintf(stderr, "the host did not start\n");
        return nullptr;
    }
    return started;
}

// A value in kB from /proc/self/status ("VmRSS", "VmHWM"), or 0 when it cannot be read.
inline long statusKilobytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0) {
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
        }
    }
    return 0;
}

// Sets the peak resident size back to the current one, so the next peak is the next work's own.
inline void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The processor time of this thread (page faults included).
inline double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace reportbench
