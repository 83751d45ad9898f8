#include "config/TemplateDefReaders.h"

#include "dataengine/util/TraceLog.h"
#include "host/core/files/WholeFile.h"

#include <cerrno>
#include <cstring>

#include <exception>
#include <functional>
#include <iostream>
#include <sstream>

// The largest settings file read (64 KiB): each holds a few short lines.
static constexpr std::size_t kMaxSettingsFileBytes = std::size_t{64} << 10;

// Reads the file, skips a byte order mark and hands each line, without "\r", to `takeLine`
// until it answers false. Nothing happens for a file that cannot be opened; a folder, device or
// fifo in its place is not read (a fifo would never end), nor is a file larger than a settings
// file is, and the trace log says so.
static void readLines(const std::string& path,
                      const std::function<bool(const std::string&)>& takeLine)
{
    const std::string notRegular = host::DescribeNotRegularFile(path);
    if (!notRegular.empty()) {
        if (notRegular.find(" is ") != std::string::npos) {
            (void)TraceLog::instance().write(kTraceLevelError, "settings file: %s",
                                             notRegular.c_str());
        }
        return;
    }
    std::string bytes;
    std::string notRead;
    if (host::ReadWholeFile(path, bytes, notRead, kMaxSettingsFileBytes) != kSuccess) {
        // A missing file is usual (the defaults apply); every other reason is said.
        if (notRead.find(std::strerror(ENOENT)) == std::string::npos) {
            (void)TraceLog::instance().write(kTraceLevelError, "settings file: %s",
                                             notRead.c_str());
        }
        return;
    }
    std::istringstream file(bytes);
    char mark[3] = {};
    file.read(mark, sizeof mark);
    if (!(file.gcount() == 3 && mark[0] == '\xEF' && mark[1] == '\xBB' && mark[2] == '\xBF')) {
        file.clear();
        file.seekg(0);
    }
    std::string line;
    while (std::getline(file, line)) {
        std::string cleaned;
        cleaned.reserve(line.size());
        for (const char c : line) {
            if (c != '\r') {
                cleaned.push_back(c);
            }
        }
        if (!takeLine(cleaned)) {
            return;
        }
    }
}

std::string ReadEncodeDef(const std::string& folderPath)
{
    std::string encodingName = kUTF8EncodingName;
    try {
        readLines(folderPath + kEncodeDefFileName, [&encodingName](const std::string& line) {
            if (line.find('#') != std::string::npos) {
                return true;
            }
            encodingName = line;
            return false;
        });
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
    }
    return encodingName;
}

std::map<std::string, std::string> ReadImageDef(const std::string& filePath)
{
    std::map<std::string, std::string> names;
    try {
        readLines(filePath, [&names](const std::string& line) {
            names.emplace(line, line);
            return true;
        });
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
    }
    return names;
}

std::string ReadTemplateDef(const std::string& filePath)
{
    std::string fieldName;
    try {
        readLines(filePath, [&fieldName](const std::string& line) {
            fieldName = line;
            return false;
        });
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
    }
    return fieldName;
}
