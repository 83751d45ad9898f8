#pragma once

#include "dataengine/tf/LoadStatusFileProc.h"

#include <string>

namespace TF {

// The session load chain's ignore-status step: it sets the ignore and ignore-paste marks that
// the front document keeps (its IVLIgnoreData text) on the tree being loaded, instead of reading
// an ".ign" file. No front document, or no text, marks nothing. It opens no file, writes no
// trace line and never stops a load.
class LoadStatusFromInDeDocProc : public LoadStatusFileProc {
public:
    // The path is not used. False for a null root; otherwise the root's status-file mark is set
    // and the document's text parsed into it.
    [[nodiscard]] bool readStatus(DocumentRoot* root, const char* path) override;

    // The front document's ignore-status text in UTF-8; empty without a front document.
    virtual std::string getStatusText();
};

}  // namespace TF
