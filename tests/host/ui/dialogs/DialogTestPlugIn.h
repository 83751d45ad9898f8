#pragma once

#include <string>

class PlugIn;

// A plug-in linked into the host tests with the dialogs of tests/host/ui/dialogs/DialogTestIDs.h.
// Its controller and observer write what the host calls into gDialogTestLog ("initialize; ",
// "attach; ", "validate; ", "apply; ", "detach; ", "loud; " when the loud box turns on).
//
// The name dialog starts with the name "start"; its validation refuses an empty name (a warning
// alert "kNameMissingKey", then the name box's ID); apply sets the boss's boolean data, its
// string list to the name and its point list to (count, 0). The plain dialog's apply only sets
// the boolean data.
extern std::string gDialogTestLog;

const PlugIn* GetDialogTestPlugIn();
