#include "runner/ScriptLines.h"

#include "host/core/files/WholeFile.h"

#include <sstream>

namespace vlhost {

// The largest script run (16 MiB): a session script is a few thousand lines; a larger file is
// refused by its size before it is read.
constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

bool ReadScriptLines(const std::string& path, std::vector<std::string>& lines, std::string& error)
{
    std::string scriptText;
    if (host::ReadWholeFile(path, scriptText, error, kMaxScriptBytes) != kSuccess) {
        return false;
    }
    // A byte-order mark, which many editors write at the start of a UTF-8 file, is no part of
    // the first line.
    if (scriptText.rfind(kByteOrderMark, 0) == 0) {
        scriptText.erase(0, sizeof kByteOrderMark - 1);
    }
    std::istringstream script(scriptText);
    for (std::string text; std::getline(script, text);) {
        lines.push_back(text);
    }
    return true;
}

}  // namespace vlhost
