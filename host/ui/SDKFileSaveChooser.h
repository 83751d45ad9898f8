#pragma once

#include "host/ui/SDKFileDialog.h"

// The file-save dialog (see SDKFileDialog), with a default file name (shown translated when
// it is translatable).
class SDKFileSaveChooser : public SDKFileDialog {
public:
    SDKFileSaveChooser() : SDKFileDialog(host::ModalKind::kFileSaveChooser) {}

    void SetFilename(const PMString& name) { SetDefaultName(name); }
    // A filter by Mac creator and file type and by extension (without the dot).
    void AddFilter(uint32 macFileCreator, uint32 macFileType, const PMString& extension,
                   const PMString& description)
    {
        AddExtensionFilter(macFileCreator, macFileType, extension, description);
    }
};
