/*
 * Derives two names the data load relies on: a file name's lower-cased extension, which decides
 * whether a file is converted as CSV, and the temporary folder path under the home folder or the
 * system's temporary folder.
 */
#include "config/DataLoadPaths.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

std::string GetLowerExtension(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        return std::string();
    }
    std::string extension = name.substr(dot + 1);
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // The first character is kept even if it is a blank, so "data.C sv" gives "csv" but "data.
    // csv" gives " csv".
    if (extension.size() > 1) {
        std::string kept(1, extension.front());
        for (std::size_t i = 1; i < extension.size(); ++i) {
            if (extension[i] != ' ' && extension[i] != '\0') {
                kept.push_back(extension[i]);
            }
        }
        extension = kept;
    }
    return extension;
}

static std::string temporaryBaseFolder()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return home;
    }
    // When the system's temporary folder cannot be found either, "/tmp" is used.
    std::error_code error;
    const std::filesystem::path system = std::filesystem::temp_directory_path(error);
    return error ? std::string("/tmp") : system.string();
}

std::string MakeTempFolderPath(bool withTimeStamp, std::time_t now)
{
    std::string path = temporaryBaseFolder() + "/Library/Application Support/Tivra/temp";
    if (withTimeStamp) {
        std::tm local{};
        // tm_year counts from 1900 and tm_mon from 0, hence the additions below.
        localtime_r(&now, &local);
        path += "/" + std::to_string(local.tm_year + 1900) + std::to_string(local.tm_mon + 1) +
                std::to_string(local.tm_mday) + std::to_string(local.tm_hour) +
                std::to_string(local.tm_min) + std::to_string(local.tm_sec);
    }
    return path;
}
