#include "dataengine/tf/FileStamp.h"

#include <chrono>
#include <filesystem>
#include <system_error>

namespace TF {

std::optional<FileStamp> FileStamp::of(const std::string& path)
{
    if (path.empty()) {
        return std::nullopt;
    }
    std::error_code error;
    const std::filesystem::path file(path);
    if (!std::filesystem::is_regular_file(file, error) || error) {
        return std::nullopt;
    }
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(file, error);
    if (error) {
        return std::nullopt;
    }
    const auto nanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(written.time_since_epoch()).count();
    return FileStamp{bytes, static_cast<std::int64_t>(nanoseconds)};
}

}  // namespace TF
