#include "host/document/DocumentFile.h"

#include "host/core/files/IDFile.h"

#include <string>

namespace host {

IDFile WithDocumentExtension(const IDFile& file)
{
    const std::string name = file.GetFileNameUTF8();
    const std::size_t dot = name.rfind('.');
    // A leading dot names a hidden file, not an extension.
    if (file.IsEmpty() || (dot != std::string::npos && dot > 0 && dot + 1 < name.size())) {
        return file;
    }
    return IDFile::FromPOSIXPath(file.GetPOSIXPath() + "." + std::string(kDocumentFileExtension));
}

}  // namespace host
