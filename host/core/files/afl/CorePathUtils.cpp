/*
 * Converts an IDPath to UTF-8 by taking its POSIX path.
 */
#include "host/core/files/afl/CorePathUtils.h"

#include "host/core/files/IDPath.h"

namespace adobe::afl {

std::string CorePathUtils::APathToUTF8(const IDPath& path)
{
    return path.GetPOSIXPath();
}

}  // namespace adobe::afl
