#pragma once

#include <string>

class PlugIn;

// A plug-in linked into the host tests that uses the shell services (see ShellTestIDs.h).
const PlugIn* GetShellTestPlugIn();
// A plug-in whose action table is broken: an action ID defined twice, one with the ID 0, and
// one whose component class does not exist.
const PlugIn* GetBrokenActionsPlugIn();

// What the test plug-in's components did: "do <action> <context>" per action performed,
// "state <action>" per state asked.
extern std::string gShellTestLog;
// Whether the state operation enables kShellTestCustomAction.
extern bool gShellTestEnabled;
