#pragma once

#include <string>
#include <string_view>

namespace host {

// The host's colon-separated path form and its POSIX counterpart. In the host form a path is
// "Volume:folder:file"; the boot volume (a host setting, kDefaultBootVolume by default) stands for
// "/", any other volume V for "/Volumes/V". A ':' inside a POSIX name is '/' in the host form and
// back. A host path that starts with ':' is relative, and so is one without any ':' (one name).
//
// Pure functions of their arguments; the boot volume is passed in (FileUtils passes the active
// host's). Empty paths convert to empty paths.
class HostPath {
public:
    HostPath() = delete;

    static constexpr const char* kDefaultBootVolume = "Macintosh HD";

    // "/home/u/x" -> "Macintosh HD:home:u:x"; "/" -> "Macintosh HD:"; "/Volumes/Data/x" ->
    // "Data:x"; "a/b" -> ":a:b". Repeated and trailing '/' are dropped.
    static std::string FromPOSIXPath(std::string_view posixPath, std::string_view bootVolume);
    // The reverse. The boot volume's name alone, with or without ':', is "/"; empty names
    // ("a::b", a trailing ':') are dropped.
    static std::string ToPOSIXPath(std::string_view hostPath, std::string_view bootVolume);

    // A path text handed across the host API: POSIX when it starts with '/', or when it holds
    // '/' and no ':' ("img/a.jpg" names "a.jpg" in folder "img"); else the host form.
    static std::string PathTextToPOSIXPath(std::string_view pathText, std::string_view bootVolume);
    static bool IsPOSIXPathText(std::string_view pathText);
    // Whether a POSIX path is absolute: it starts with '/'.
    static bool IsAbsolutePOSIXPath(std::string_view posixPath);

    static std::string POSIXNameToHostName(std::string_view name);
    static std::string HostNameToPOSIXName(std::string_view name);

    // Repeated '/' collapsed and a trailing '/' dropped ("/" stays "/"); "." and ".." are kept.
    static std::string NormalisePOSIXPath(std::string_view posixPath);
};

}  // namespace host
