#include "config/NotDiffListFile.h"

#include "host/core/files/WholeFile.h"

#include <algorithm>
#include <sstream>

static constexpr const char* kUtf8ByteOrderMark = "\xEF\xBB\xBF";
// The largest list read (4 MiB): a code a line, far more codes than any format defines.
static constexpr std::size_t kMaxNotDiffListBytes = std::size_t{4} << 20;

NotDiffListRead ReadNotDiffListFile(const std::string& path)
{
    NotDiffListRead result;
    // A folder, device or fifo in the list's place is refused before it is opened (a fifo
    // would never end); a missing file is reported below.
    const std::string notRegular = host::DescribeNotRegularFile(path);
    if (!notRegular.empty() && notRegular.rfind("\"" + path + "\" is ", 0) == 0) {
        result.error = notRegular;
        return result;
    }
    std::string bytes;
    std::string notRead;
    if (!notRegular.empty() ||
        host::ReadWholeFile(path, bytes, notRead, kMaxNotDiffListBytes) != kSuccess) {
        result.error = notRead.empty() ? "\"" + path + "\": cannot be opened" : notRead;
        return result;
    }
    std::istringstream in(bytes);
    bool inListSection = false;
    bool headerSeen = false;
    bool firstLine = true;
    std::string line;
    while (std::getline(in, line)) {
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        if (firstLine && line.compare(0, 3, kUtf8ByteOrderMark) == 0) {
            line.erase(0, 3);
        }
        firstLine = false;
        if (!line.empty() && line.front() == '#') {
            inListSection = line == kNotDiffListHeader;
            headerSeen = headerSeen || inListSection;
            continue;
        }
        if (inListSection) {
            result.map.emplace(line, true);
        }
    }
    if (!headerSeen) {
        result.map.clear();
        result.error =
            "\"" + path + "\": not a not-difference list: no line \"" + kNotDiffListHeader + "\"";
    }
    return result;
}

bool WriteNotDiffListFile(const std::string& path, const std::vector<std::string>& ids,
                          std::string& error)
{
    std::string text = std::string(kNotDiffListHeader) + '\n';
    for (const std::string& id : ids) {
        text += id + '\n';
    }
    return host::WriteWholeFile(path, text, error) == kSuccess;
}
