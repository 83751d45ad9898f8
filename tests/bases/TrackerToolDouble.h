#pragma once

#include <string>
#include <vector>

class PlugIn;

// A plug-in linked into the panels' tests with a tool, "Base tracker test tool", whose tracker
// derives from CvlBaseLayoutTracker and adds nothing but reports: each call of
// CLayoutTracker::Initialize ("initialize") and of NotifyEndTracking ("end (x, y) (x, y)
// effect 0x8000": start, end, effect).
const PlugIn* GetTrackerToolDoublePlugIn();

constexpr const char* kTrackerDoubleToolName = "Base tracker test tool";

extern std::vector<std::string> gTrackerDoubleLog;
