#pragma once

#include "host/core/files/afl/AString.h"

namespace adobe::afl {

// Name conversions of the platform's file utilities.
class MacFileUtils {
public:
    MacFileUtils() = delete;

    // A POSIX name in the host's name form: each ':' becomes '/', as in the host path form. A
    // text that holds '/' is a whole POSIX path rather than a name; the stand-in's file
    // functions take POSIX paths, so it comes back unchanged and stays openable.
    static AString POSIXNameToHFSName(const AString& posixName);
};

}  // namespace adobe::afl
