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
};

// The runner's "run SCRIPT" verb: starts a host with the user's folders (under
// "$HOME/.vlhost", where scripts/install-config.sh puts the plug-in's configuration), loads
// the plug-in module, runs the script (see ScriptRunner) and stops the host. What goes wrong
// in the host (a start that fails, a boss still referenced, an unanswered chooser) is written
// to `err` as "vlhost: ..." lines. Answers 0 when the script ran and nothing went wrong, 1
// otherwise.
int RunScriptCommand(const RunOptions& options, std::ostream& out, std::ostream& err);

} // namespace vlhost
