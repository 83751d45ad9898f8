#pragma once

#include "host/core/base/Types.h"

#include <string>

// Place flags: how a template's items are fitted into the layout frame they are placed into.
constexpr int32 kTmplPlaceFitToFrame = 0x10000;
constexpr int32 kTmplPlaceKeepProportions = 0x100;  // one scale factor for every item
constexpr int32 kTmplPlaceKeepTextFrameProportions = 0x1;
constexpr int32 kTmplPlaceKeepSecondKindProportions = 0x2;
constexpr int32 kTmplPlaceKeepThirdKindProportions = 0x4;
// Every flag above; reading the option file drops other bits.
constexpr int32 kTmplPlaceKnownFlags = 0x10107;

// Reference points: the point of the placed items' bounds put on the click point, numbered as
// the host numbers the points of a rectangle (0 top middle ... 4 top-left ... 8 centre).
constexpr int32 kTmplReferencePointTopLeft = 4;
constexpr int32 kTmplReferencePointFirst = 0;
constexpr int32 kTmplReferencePointLast = 8;

// Defaults when no option file gives the options.
constexpr int32 kDefaultTmplPlaceFlags = 0;
constexpr int32 kDefaultTmplReferencePoint = kTmplReferencePointTopLeft;

// "TmplPlaceOption.dat" in the "VERSOLIN" folder of the user's preferences folder keeps the
// template place options from one run of the host to the next: 8 bytes, the flags and then the
// reference point, each an int32 in the machine's byte order (little-endian on every machine
// the plug-in is built for), no header. Stateless; the host's preferences folder is made when
// missing.

// The file's path; empty when the host names no usable preferences folder.
std::string GetTmplPlaceOptionFilePath();

// The options of the file. False, and the outputs untouched, when there is no path or the file is
// missing, unreadable (at its open or its read), not a regular file (a link included) or not
// exactly 8 bytes (damage, refused by its size before it is read). A file there that cannot be
// read for a reason other than its content is reported to the trace log and the host's
// problems and stays as it is; a damaged file is put aside as "TmplPlaceOption.dat.unreadable"
// (or ".unreadable.2", ...) with a problem of the host naming both, so that it is never
// overwritten. Values the placement cannot use are mended: a reference point outside 0-8 reads
// as the default point, unknown flag bits are dropped.
[[nodiscard]] bool ReadTmplPlaceOptionFile(int32& flags, int32& referencePoint);

// Replaces the file with these options through the host's whole-file writer, making the
// "VERSOLIN" folder (mode 0755) when missing. A damaged file there is put aside first, as the
// reader puts it aside. A file that cannot be written, or that is there but cannot be read (no
// permission, a failing disk, a link, folder or fifo in its place: not damage, so never
// replaced), or a damaged one that cannot be moved aside, stays as it was and is reported with
// its path and the reason to the trace log and the host's problems; the caller's options stay
// as they are.
void WriteTmplPlaceOptionFile(int32 flags, int32 referencePoint);
