#pragma once

#include <string>

class IDPath;

namespace adobe::afl {

// Path conversions of the platform's path utilities.
class CorePathUtils {
public:
    CorePathUtils() = delete;

    // The path as UTF-8 in the form the file functions open: the POSIX path (see IDPath for how
    // each path type reads); empty for the empty path.
    static std::string APathToUTF8(const IDPath& path);
};

}  // namespace adobe::afl
