#pragma once

#include "host/core/strings/WideString.h"

// The string of code points that text is read into (UnicodeSavvyString::AppendUTF32TextChar):
// the stand-in's WideString already holds one UTF-32 character per element.
using UnicodeSavvyString = WideString;
