#pragma once

#include "host/core/base/TypedID.h"

// IDs of measurement units (host/ui/units): the user's ruler units on the active context and
// the session's unit list. Numbers of the stand-in's own are 0x3CE0 to 0x3CEF in every ID
// space; no number that the plug-in uses lies in that block.

constexpr PMIID IID_IUNITPREFERENCES{0x1202};
constexpr PMIID IID_IUNITLIST{0x1203};

constexpr ImplementationID kUnitPreferencesImpl{0x3CE0};
constexpr ImplementationID kUnitListImpl{0x3CE1};
