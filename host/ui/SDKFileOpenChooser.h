#pragma once

#include "host/ui/SDKFileDialog.h"

// The file-open dialog (see SDKFileDialog). Filters are recorded in the order added.
class SDKFileOpenChooser : public SDKFileDialog {
public:
    SDKFileOpenChooser() : SDKFileDialog(host::ModalKind::kFileOpenChooser) {}

    // A filter by host file-type information ID.
    void AddFilter(uint32 fileTypeInfo, const PMString& description)
    {
        AddTypeInfoFilter(fileTypeInfo, description);
    }
    // A filter by Mac creator and file type and by extension (without the dot).
    void AddFilter(uint32 macFileCreator, uint32 macFileType, const PMString& extension,
                   const PMString& description)
    {
        AddExtensionFilter(macFileCreator, macFileType, extension, description);
    }
};
