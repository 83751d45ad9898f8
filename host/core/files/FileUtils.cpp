/*
 * Converts between IDFile, path text and file URLs. Path text comes from a POSIX path mapped
 * through HostPath onto the active boot volume and is marked untranslatable. File URLs are read by
 * checking the scheme, dropping a "localhost" host and percent-decoding the rest. They are written
 * by percent-encoding every byte outside the unreserved set and '/'.
 */
#include "host/core/files/FileUtils.h"

#include "host/core/files/HostEnvironment.h"
#include "host/core/files/HostPath.h"

#include <string_view>

// Marking the text untranslatable keeps a path from being looked up as a string to translate.
static PMString untranslatable(std::string text)
{
    PMString result(std::move(text));
    result.SetTranslatable(false);
    return result;
}

PMString FileUtils::SysFileToPMString(const IDFile& file)
{
    return untranslatable(host::HostPath::FromPOSIXPath(
        file.GetPOSIXPath(), host::HostEnvironment::GetActiveBootVolumeName()));
}

IDFile FileUtils::PMStringToSysFile(const PMString& pathText)
{
    return IDFile(pathText);
}

IDFile FileUtils::PMStringToIDFile(const PMString& pathText)
{
    return IDFile(pathText);
}

PMString FileUtils::IDFileToPMString(const IDFile& file)
{
    return SysFileToPMString(file);
}

PMString FileUtils::GetFileName(const IDFile& file)
{
    return file.GetFileName();
}

PMString FileUtils::GetFileName(const PMString& pathText)
{
    return IDFile(pathText).GetFileName();
}

static int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

static std::string percentDecoded(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two hex digits after the '%': "%20" becomes a space, while "%zz" and a
        // '%' with fewer than two characters after it stay as written.
        const bool isEscape = text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                              hexValue(text[i + 2]) >= 0;
        if (isEscape) {
            // For example, "%4a" gives 4 * 16 + 10 = 74.
            result.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            result.push_back(text[i]);
        }
    }
    return result;
}

PMString FileUtils::FileURLToPMString(const PMString& url)
{
    static constexpr std::string_view kScheme = "file://";
    static constexpr std::string_view kLocalHost = "localhost/";
    std::string_view text(url.GetUTF8Ref());
    // A text shorter than the scheme, or with another scheme, gives an empty path.
    if (text.size() < kScheme.size()) {
        return untranslatable(std::string());
    }
    for (std::size_t i = 0; i < kScheme.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
        if (c != kScheme[i]) {
            return untranslatable(std::string());
        }
    }
    text.remove_prefix(kScheme.size());
    if (text.substr(0, kLocalHost.size()) == kLocalHost) {
        text.remove_prefix(kLocalHost.size() - 1);
    }
    const std::string posixPath = percentDecoded(text);
    return SysFileToPMString(IDFile::FromPOSIXPath(posixPath));
}

std::string FileUtils::IDFileToFileURL(const IDFile& file)
{
    if (file.IsEmpty()) {
        return std::string();
    }
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string url = "file://";
    const std::string& path = file.GetPOSIXPath();
    // A relative path that begins with "localhost/" would read back as the host's name: its first
    // letter is escaped, so that it reads back as the path it is.
    const bool escapeFirst = path.compare(0, 10, "localhost/") == 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const char c = path[i];
        const auto byte = static_cast<unsigned char>(c);
        const bool isAlphanumeric =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if ((isAlphanumeric || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') &&
            !(escapeFirst && i == 0)) {
            url.push_back(c);
        } else {
            url.push_back('%');
            // The high and low nibbles pick the two digits: a space, 0x20, gives '2' then '0'.
            url.push_back(kHexDigits[byte >> 4]);
            url.push_back(kHexDigits[byte & 0x0F]);
        }
    }
    return url;
}
