#pragma once

#include <string>
#include <vector>

class PlugIn;

// A plug-in linked into the panels' tests with two import-preview providers, in this order:
// one that reads the stream's first four bytes and cannot read it, and one that can read any
// stream and draws a red square into the top-left quarter of the preview. Without it the host
// has no provider at all.
const PlugIn* GetPreviewProviderDoublePlugIn();

// What the providers did, in order: "judge refusing <first four bytes>" and "judge drawing
// <first four bytes>" per stream judged, "draw <width> <height> <first four bytes> options <n>"
// per preview drawn.
extern std::vector<std::string> gPreviewProviderLog;
