#pragma once

#include "host/core/files/IDFile.h"
#include "host/core/strings/PMString.h"

#include <string>

// Conversions between files and the path texts of the host API. A path text the host hands out
// is in the colon-separated host form ("Macintosh HD:home:u:x" for /home/u/x; see
// host::HostPath) with the active host's boot volume; a path text handed in may be either form:
// one that starts with '/', or holds '/' and no ':', is POSIX ("img/a.jpg" names "a.jpg" in
// folder "img"), anything else the host form (where ":img:a.jpg" is that relative path). Every PMString these answer is
// marked not translatable. Empty in, empty out.
class FileUtils {
public:
    FileUtils() = delete;

    static PMString SysFileToPMString(const IDFile& file);
    static IDFile PMStringToSysFile(const PMString& pathText);
    static IDFile PMStringToIDFile(const PMString& pathText);
    static PMString IDFileToPMString(const IDFile& file);

    // The last name (POSIX form) of the file or of the path text.
    static PMString GetFileName(const IDFile& file);
    static PMString GetFileName(const PMString& pathText);

    // "file:///home/u/a%20b.jpg" (or "file://localhost/...") -> "Macintosh HD:home:u:a b.jpg".
    // Percent escapes are decoded (a malformed one is kept as it stands). After "file://" a text
    // that does not start with '/' is read as a relative path. Anything that is not a file URL
    // gives the empty string.
    static PMString FileURLToPMString(const PMString& url);
    // "file://" and the POSIX path, every byte but letters, digits, "-._~/" percent-escaped;
    // empty for the empty file.
    static std::string IDFileToFileURL(const IDFile& file);

    static bool DoesFileExist(const IDFile& file) { return file.Exists(); }
    static bool IsDirectory(const IDFile& file) { return file.IsDirectory(); }
};
