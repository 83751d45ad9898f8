#pragma once

#include <ostream>
#include <string>

namespace vlhost {

// What the runner's "run" verb starts with.
struct RunOptions {
    std::string mScriptPath;
    // The plug-in module the host loads; empty for a host without the plug-in. By default the
    // module built with the runner.
    std::string mPlugInModule = VLHOST_PLUGIN_MODULE;
    // The profile folder (see ProfileFolder), made already, and this run's scratch folder in it.
    std::string mProfileFolder;
    std::string mScratchFolder;
    // Where the script's relative paths write (see ScriptPaths); empty: beside the script.
    std::string mOutputFolder;
    // Whether the host starts the programs it is asked to start (an application opening a
    // file); each request is printed as "start: PROGRAM ARG..." either way.
    bool mStartPrograms = false;
    // A diagnostic: where each line's CPU time is written (see LineCpuTimes); empty: nowhere.
    std::string mLineCpuPath;
};

// The runner's "run SCRIPT" verb: starts a host over the profile's folders (where
// scripts/install-config.sh puts the plug-in's configuration), with the scratch folder's
// "home" as HOME (the plug-in's trace log reported among the host's problems), loads the
// plug-in module, runs the script (see ScriptRunner) and stops the
// host. What goes wrong in the host (a start that fails, a boss still referenced, an unanswered
// chooser) is written to `err` as "vlhost: ..." lines. Answers 0 when the script ran and
// nothing went wrong, 1 otherwise; also 1 when `out` or `err` could not be written (a full
// disk), which is said on `err` when that can still be written.
int RunScriptCommand(const RunOptions& options, std::ostream& out, std::ostream& err);

}  // namespace vlhost
