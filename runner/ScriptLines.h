#pragma once

#include <string>
#include <vector>

namespace vlhost {

// The lines of the script file at `path`, without the UTF-8 byte-order mark at its start; false
// with `error` (naming the file) when it cannot be read or is larger than a script can be.
bool ReadScriptLines(const std::string& path, std::vector<std::string>& lines, std::string& error);

}  // namespace vlhost
