#pragma once

#include "host/core/base/TypedID.h"

#include <string>
#include <vector>

class PlugIn;

// A plug-in linked into the host tests with two import-preview providers, in this order: one
// that reads the stream's first bytes and cannot read it, one that can read any stream and
// draws a red square into the top-left quarter of the preview.
const PlugIn* GetPictureTestPlugIn();

// What the providers did: "judge <name> <first four bytes>" per stream judged, "draw <width>
// <height> <first four bytes> options <n> wait <0|1>" per preview drawn.
extern std::vector<std::string> gPictureTestLog;

constexpr uint32 kPictureTestPrefix = 0x760000;
constexpr PluginID kPictureTestPluginID{kPictureTestPrefix};
constexpr ClassID kRefusingPreviewBoss{kPictureTestPrefix + 0x01};
constexpr ClassID kDrawingPreviewBoss{kPictureTestPrefix + 0x02};
