// Fuzz target "workspace_file": the session's "workspace.dat" in the preferences folder, read
// when the host starts with the plug-in. Whatever the file holds, the host starts. A file it
// cannot read is reported, naming it, and kept aside as "workspace.dat.unreadable" with its
// bytes unchanged; the session then starts with a new workspace. A file it can read is written
// back at the stop (stored blocks read short or long are reported, naming the file) and reads
// again at the next start without a problem. No boss is left referenced after a stop.
#include "fuzz/FuzzHost.h"
#include "fuzz/FuzzSupport.h"

#include <filesystem>
#include <string>
#include <system_error>

static std::string describeProblems(const host::Host& host)
{
    std::string text;
    for (const std::string& problem : host.GetProblems()) {
        text += "\n  " + problem;
    }
    return text;
}

// Starts and stops a host; answers whether it met a problem (each names the workspace file).
static bool runHost(const std::string& workspaceFile)
{
    host::Host host(vlfuzz::MakeHostOptions());
    vlfuzz::Check(host.GetWorkspaceFilePath() == workspaceFile, "the workspace file moved");
    if (host.Start() != kSuccess) {
        vlfuzz::Fail("the host does not start:" + describeProblems(host));
    }
    host.Stop();
    if (!host.GetLeakedBosses().empty()) {
        vlfuzz::Fail("a boss is left referenced: " + host.GetLeakedBosses().front());
    }
    for (const std::string& problem : host.GetProblems()) {
        if (problem.find(workspaceFile) == std::string::npos) {
            vlfuzz::Fail("a workspace problem does not name the file: " + problem);
        }
    }
    return !host.GetProblems().empty();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string preferences = vlfuzz::MakeHostOptions().mSettings.mUserPreferencesFolder;
    const std::string file = preferences + "/workspace.dat";
    const std::string aside = file + ".unreadable";
    // Each input starts from an empty preferences folder, so that what an earlier input left
    // there (the plug-in's own files) plays no part and a finding replays alone.
    std::error_code ignored;
    std::filesystem::remove_all(preferences, ignored);
    std::filesystem::create_directories(preferences, ignored);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    vlfuzz::WriteScratchFile("host/preferences/workspace.dat", bytes);

    const bool metProblem = runHost(file);
    if (std::filesystem::exists(aside, ignored)) {
        vlfuzz::Check(metProblem, "a workspace file was put aside without a word");
        vlfuzz::Check(vlfuzz::ReadWholeFile(aside) == bytes,
                      "an unreadable workspace file was not kept aside as it was");
    }
    vlfuzz::Check(!runHost(file), "a workspace file written by the host cannot be read again");
    return 0;
}
