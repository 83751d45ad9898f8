/*
 * Makes a folder with a unique name under the system temporary folder through mkdtemp and removes
 * it, with its contents, in the destructor. If the temporary folder is unknown or mkdtemp fails,
 * the path stays empty and nothing is removed.
 */
#include "host/testkit/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace host {

TemporaryFolder::TemporaryFolder()
{
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) {
        return;
    }
    // mkdtemp rewrites the trailing XXXXXX in place, so it needs a writable, NUL-terminated copy
    // of the pattern.
    std::string pattern = (base / "vlhost-test-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) != nullptr) {
        mPath = buffer.data();
    }
}

TemporaryFolder::~TemporaryFolder()
{
    if (!mPath.empty()) {
        std::error_code ignored;
        // The error_code overload reports a failure to remove through `ignored` rather than
        // throwing out of the destructor.
        std::filesystem::remove_all(mPath, ignored);
    }
}

}  // namespace host
