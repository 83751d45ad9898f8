#pragma once

#include "host/services/system/IHostClock.h"

#include <ctime>
#include <string>

// Names used by the data load: the extension test and the temporary folder of CSV conversion.

// The converted file's name inside the temporary folder.
inline constexpr const char* kConvertedFileName = "vlTemp.xml";

// The text after the last "." of the name (empty without one), every byte lower-cased (ASCII
// letters only), then without any blank or NUL after its first character.
std::string GetLowerExtension(const std::string& name);

// The temporary folder: HOME (the system's temporary folder when HOME is unset or empty), then
// "/Library/Application Support/Tivra/temp" and, with a time stamp, "/" and the local time `now`
// (by default the host clock's) as year, month, day, hour, minute and second, each in decimal
// without leading zeros and nothing between them (5 March 2026, 09:07:04 gives "202635974").
// Only builds the text.
std::string MakeTempFolderPath(bool withTimeStamp, std::time_t now = host::CurrentTime());
