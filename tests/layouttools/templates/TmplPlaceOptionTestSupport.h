#pragma once

#include "host/testkit/TestHost.h"
#include "tests/config/LoadTestSupport.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include <filesystem>
#include <optional>
#include <string>

// The place-option file of a test host's preferences folder, as bytes.
class TmplPlaceOptionFileAccess {
public:
    explicit TmplPlaceOptionFileAccess(const host::TestHost& host)
        : mFolder(host.GetSettings().mUserPreferencesFolder + "/VERSOLIN")
    {}

    const std::string& Folder() const { return mFolder; }
    std::string Path() const { return mFolder + "/TmplPlaceOption.dat"; }

    void Put(const std::string& bytes) const
    {
        std::filesystem::create_directories(mFolder);
        WriteTestFile(Path(), bytes);
    }
    // The bytes as hex pairs ("01 00 ..."); nullopt when there is no file.
    std::optional<std::string> Bytes() const
    {
        const std::optional<std::string> bytes = ReadTestFile(Path());
        if (!bytes) {
            return std::nullopt;
        }
        std::string text;
        for (const char byte : *bytes) {
            static const char kDigits[] = "0123456789abcdef";
            const auto value = static_cast<unsigned char>(byte);
            text += (text.empty() ? "" : " ");
            text += kDigits[value >> 4];
            text += kDigits[value & 0xF];
        }
        return text;
    }

private:
    std::string mFolder;
};

// The 8 bytes of a file with these two little-endian int32 values.
inline std::string TmplPlaceOptionBytes(uint32_t flags, uint32_t point)
{
    std::string bytes;
    for (const uint32_t value : {flags, point}) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes += static_cast<char>((value >> shift) & 0xFF);
        }
    }
    return bytes;
}
