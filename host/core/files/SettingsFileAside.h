#pragma once

#include <string>

// Settings files that could not be used are put aside rather than replaced: the user's
// settings stay on disk, byte for byte, for whoever wants to look at them or mend them.
namespace host {

// Renames the file at `path` to the first free name of "PATH.unreadable", "PATH.unreadable.2",
// ..., so that no file put aside earlier is replaced, through the active environment's
// FileSystemCalls. True with `aside` the new name; false with `reason` (the system's reason,
// or that 1000 copies are kept aside already) when the file stays where it is.
[[nodiscard]] bool PutSettingsFileAside(const std::string& path, std::string& aside,
                                        std::string& reason);

}  // namespace host
