#pragma once

#include "host/core/base/Types.h"
#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/WideString.h"
#include "resources/VLID.h"

#include <vector>

// Messages on protocol IID_ITMPLFILELISTDATA through the session workspace's subject: the first
// two from the template commands (the command is the sender), the third from NotifyChanged
// (the list data is the sender).
constexpr ClassID kVLTmplFolderChangedMessage{kVLPrefix + 0xA0};
constexpr ClassID kVLTmplPreviewFlagChangedMessage{kVLPrefix + 0xA1};
constexpr ClassID kVLTmplListChangedMessage{kVLPrefix + 0xA3};

// The template list's state, on the session workspace (IID_ITMPLFILELISTDATA): the folder whose
// templates the list shows, whether rows show a preview, and the template file selected in the
// list. The folder and the preview flag are saved with the workspace and marked changed before
// they change, so the host's undo restores them; the selected file lasts for the session only.
class ITmplFileListData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITMPLFILELISTDATA;

    // Nothing when the folder is the stored one; otherwise stores it and clears the selected
    // file.
    virtual void SetTemplateFolder(const WideString& folder) = 0;
    virtual WideString GetTemplateFolder() const = 0;
    // Nothing when the flag is the stored one.
    virtual void SetPreviewFlag(bool16 preview) = 0;
    virtual bool16 GetPreviewFlag() const = 0;
    // Always empty: the list panel lists the folder itself.
    virtual std::vector<IDFile> GetTemplateFileList() const = 0;
    virtual void SetSelectedFile(const IDFile& file) = 0;
    virtual IDFile GetSelectedFile() const = 0;
    // Asks the list to read the folder again: broadcasts kVLTmplListChangedMessage; nothing
    // when the workspace has no subject.
    virtual void NotifyChanged() = 0;
};
