#pragma once

#include "host/ui/SDKFileDialog.h"

// The folder chooser (see SDKFileDialog).
class SDKFolderChooser : public SDKFileDialog {
public:
    SDKFolderChooser() : SDKFileDialog(host::ModalKind::kFolderChooser) {}
};
