/*
 * Converts POSIX names to the host's name form through HostPath, and passes any text that holds
 * '/' back untouched.
 */
#include "host/core/files/afl/MacFileUtils.h"

#include "host/core/files/HostPath.h"

namespace adobe::afl {

AString MacFileUtils::POSIXNameToHFSName(const AString& posixName)
{
    const std::string& text = posixName.GetUTF8();
    if (text.find('/') != std::string::npos) {
        return posixName;
    }
    return AString(host::HostPath::POSIXNameToHostName(text));
}

}  // namespace adobe::afl
