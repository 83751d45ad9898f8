#pragma once

#include <string>

class IDFile;

// A file's address as the placing commands and links keep it: a "file://" URL whose path is the
// POSIX path with every byte but letters, digits and "-._~/" percent-escaped (see
// FileUtils::IDFileToFileURL). A value type; empty means none.
class URI {
public:
    URI() = default;
    // The URI of a file (empty for the empty file).
    static URI FromIDFile(const IDFile& file);
    // A URI of a stored URL text, taken as it is.
    static URI FromURL(std::string url);

    bool IsEmpty() const { return mURL.empty(); }
    const std::string& GetURL() const { return mURL; }
    // The URL without its "file://": "file://" + GetPath() is the URL again.
    std::string GetPath() const;
    // The file the URI names (the empty file for a URI that is no file URL).
    IDFile GetIDFile() const;

    friend bool operator==(const URI& a, const URI& b) { return a.mURL == b.mURL; }
    friend bool operator!=(const URI& a, const URI& b) { return a.mURL != b.mURL; }

private:
    std::string mURL;
};
