/*
 * Builds URIs from files through FileUtils' file URLs, and reads them back as a path or an IDFile.
 */
#include "host/core/files/URI.h"

#include "host/core/files/FileUtils.h"
#include "host/core/files/IDFile.h"

static constexpr char kFileScheme[] = "file://";

URI URI::FromIDFile(const IDFile& file)
{
    return FromURL(FileUtils::IDFileToFileURL(file));
}

URI URI::FromURL(std::string url)
{
    URI uri;
    uri.mURL = std::move(url);
    return uri;
}

std::string URI::GetPath() const
{
    const std::string scheme(kFileScheme);
    return mURL.compare(0, scheme.size(), scheme) == 0 ? mURL.substr(scheme.size()) : mURL;
}

IDFile URI::GetIDFile() const
{
    const PMString path = FileUtils::FileURLToPMString(PMString(mURL));
    // An empty converted path gives the empty IDFile instead of converting an empty text.
    return path.IsEmpty() ? IDFile() : FileUtils::PMStringToIDFile(path);
}
