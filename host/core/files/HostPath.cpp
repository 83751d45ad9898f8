/*
 * Converts between the colon-separated host form and POSIX paths by splitting on the separator,
 * dropping empty names and swapping ':' and '/' inside each name. The boot volume maps to "/", and
 * any other volume to "/Volumes/<name>". PathTextToPOSIXPath picks the reader by the separators
 * the text holds.
 */
#include "host/core/files/HostPath.h"

#include <algorithm>
#include <vector>

namespace host {

static constexpr std::string_view kOtherVolumesFolder = "Volumes";

// The non-empty parts of a text between separators.
static std::vector<std::string_view> splitNonEmpty(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The "<=" lets the loop see the part after the last separator; a missing separator is clamped
    // to the size, so end + 1 passes the size and ends the loop. "/a//b/" gives "a" and "b".
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) {
            parts.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

static std::string replaced(std::string_view text, char from, char to)
{
    std::string result(text);
    std::replace(result.begin(), result.end(), from, to);
    return result;
}

// The two swaps are inverse for names that hold no separator of their own form, so a POSIX name
// with ':' survives a round trip through the host form.
std::string HostPath::POSIXNameToHostName(std::string_view name)
{
    return replaced(name, ':', '/');
}

std::string HostPath::HostNameToPOSIXName(std::string_view name)
{
    return replaced(name, '/', ':');
}

bool HostPath::IsPOSIXPathText(std::string_view pathText)
{
    // A text holding both '/' and ':' that does not start with '/' is read as host form: "a:b/c"
    // becomes "/Volumes/a/b:c".
    const bool slashNoColon = pathText.find('/') != std::string_view::npos &&
                              pathText.find(':') == std::string_view::npos;
    return IsAbsolutePOSIXPath(pathText) || slashNoColon;
}

bool HostPath::IsAbsolutePOSIXPath(std::string_view posixPath)
{
    return !posixPath.empty() && posixPath.front() == '/';
}

std::string HostPath::NormalisePOSIXPath(std::string_view posixPath)
{
    if (posixPath.empty()) {
        return std::string();
    }
    const bool isAbsolute = IsAbsolutePOSIXPath(posixPath);
    std::string result;
    for (std::string_view name : splitNonEmpty(posixPath, '/')) {
        // The separator goes before every name except the first of a relative path, so "a//b/"
        // becomes "a/b" and "//a" becomes "/a".
        if (!result.empty() || isAbsolute) {
            result += '/';
        }
        result += name;
    }
    // Only an absolute path made of separators alone, such as "///", ends empty here, and it
    // becomes "/".
    return result.empty() ? std::string("/") : result;
}

std::string HostPath::FromPOSIXPath(std::string_view posixPath, std::string_view bootVolume)
{
    if (posixPath.empty()) {
        return std::string();
    }
    const std::vector<std::string_view> names = splitNonEmpty(posixPath, '/');
    std::string result;
    std::size_t first = 0;
    if (IsAbsolutePOSIXPath(posixPath)) {
        // "/Volumes/Data/x" gives "Data:x", while "/Volumes" alone, with one name, stays on the
        // boot volume.
        if (names.size() >= 2 && names[0] == kOtherVolumesFolder) {
            result = POSIXNameToHostName(names[1]);
            first = 2;
        } else {
            result = bootVolume;
        }
        // A bare volume keeps a trailing ':' so it is not read back as a relative one-name path:
        // "/" gives the boot volume followed by ':'.
        if (first == names.size()) {
            return result + ':';
        }
    }
    // For a relative path first stays 0, so every name, the first included, gets a leading ':',
    // which marks the result relative: "a/b" gives ":a:b".
    for (std::size_t i = first; i < names.size(); ++i) {
        result += ':';
        result += POSIXNameToHostName(names[i]);
    }
    return result;
}

std::string HostPath::ToPOSIXPath(std::string_view hostPath, std::string_view bootVolume)
{
    if (hostPath.empty()) {
        return std::string();
    }
    const std::size_t firstColon = hostPath.find(':');
    // With no colon, substr(0, npos) is the whole text, so a bare boot volume name is recognised
    // too.
    const bool isBootVolume = hostPath.substr(0, firstColon) == bootVolume;
    const std::vector<std::string_view> names = splitNonEmpty(hostPath, ':');
    // A text with no ':' that is not the boot volume is one relative name: "x" gives "x".
    if (firstColon == std::string_view::npos && !isBootVolume) {
        return HostNameToPOSIXName(hostPath);
    }
    std::string result;
    std::size_t first = 0;
    // A text not starting with ':' names its volume first; the boot volume adds nothing, so the
    // names after it start with '/'.
    if (firstColon != 0) {
        result = isBootVolume
                     ? ""
                     : "/" + std::string(kOtherVolumesFolder) + "/" + HostNameToPOSIXName(names[0]);
        first = 1;
    }
    for (std::size_t i = first; i < names.size(); ++i) {
        // Each name gets a leading '/' except the first of a relative path: ":a:b" gives "a/b",
        // and "Data:x" gives "/Volumes/Data/x".
        if (!result.empty() || firstColon != 0) {
            result += '/';
        }
        result += HostNameToPOSIXName(names[i]);
    }
    if (result.empty()) {
        // ":" alone gives the current folder ".", and the boot volume alone gives "/".
        return firstColon == 0 ? std::string(".") : std::string("/");
    }
    return result;
}

std::string HostPath::PathTextToPOSIXPath(std::string_view pathText, std::string_view bootVolume)
{
    // POSIX text is only normalised, so "." and ".." pass through unresolved.
    if (IsPOSIXPathText(pathText)) {
        return NormalisePOSIXPath(pathText);
    }
    return ToPOSIXPath(pathText, bootVolume);
}

}  // namespace host
