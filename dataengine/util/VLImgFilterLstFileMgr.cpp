#include "dataengine/util/VLImgFilterLstFileMgr.h"

#include <fstream>

static const char* const kFileName = "imageFilter.lst";
static const char* const kHeader = "## image-filter list file 1.0";
constexpr std::int32_t kOk = 0;
constexpr std::int32_t kFailed = -1;

std::string VLImgFilterLstFileMgr::GetFileName()
{
    return kFileName;
}

std::int32_t VLImgFilterLstFileMgr::ReadFile(const std::string& path,
                                             std::vector<std::string>& entries) const
{
    entries.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        return kFailed;
    }
    std::string section;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.front() == '#') {
            section = line;
        } else if (section == kHeader) {
            entries.push_back(line);
        }
    }
    return kOk;
}

std::int32_t VLImgFilterLstFileMgr::WriteFile(const std::string& path,
                                              const std::vector<std::string>& entries) const
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) {
        return kFailed;
    }
    out << kHeader << '\n';
    for (const std::string& entry : entries) {
        out << entry << '\n';
    }
    out.close();
    return out.fail() ? kFailed : kOk;
}
