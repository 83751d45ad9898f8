#pragma once

#include <string_view>

class IDFile;

namespace host {

// Document files are the stand-in's own format (see host/core/database/DataBaseFile.h) under this
// magic text; they carry the usual extension.
constexpr std::string_view kDocumentFileMagic = "VL stand-in document";
constexpr std::string_view kDocumentFileExtension = "indd";

// The file a document is saved as: `file` itself when its name has an extension, else `file`
// with ".indd" appended.
IDFile WithDocumentExtension(const IDFile& file);

}  // namespace host
