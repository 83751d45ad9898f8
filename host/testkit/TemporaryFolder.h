#pragma once

#include <string>

namespace host {

// A new, empty folder under the system's temporary folder, removed with everything in it
// when this object goes. Path() is empty when the folder could not be made.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return mPath; }

private:
    std::string mPath;
};

}  // namespace host
