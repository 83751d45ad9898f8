#pragma once

#include "host/core/files/IDFile.h"
#include "host/core/strings/PMString.h"
#include "host/ui/ModalInteractions.h"

#include <vector>

// What the file and folder choosers share: a title, filters and a default name, shown through
// the running host's host::ModalInteractions (recorded, and answered from the queued chooser
// answers, else cancelled). After ShowDialog, IsChosen tells whether the user chose something
// and GetIDFile and GetPath give it (empty when not chosen). Without a running host the
// dialog is cancelled.
class SDKFileDialog {
public:
    void SetTitle(const PMString& title) { mTitle = title; }
    void ShowDialog();
    bool16 IsChosen() const { return mChosen ? kTrue : kFalse; }
    IDFile GetIDFile() const { return mFile; }
    // The chosen path in the host's colon-separated form (not translatable).
    PMString GetPath() const;

protected:
    explicit SDKFileDialog(host::ModalKind kind) : mKind(kind) {}
    ~SDKFileDialog() = default;

    // A filter by host file-type information ID.
    void AddTypeInfoFilter(uint32 fileTypeInfo, const PMString& description);
    // A filter by Mac creator and file type and by extension (without the dot).
    void AddExtensionFilter(uint32 macFileCreator, uint32 macFileType, const PMString& extension,
                            const PMString& description);
    void SetDefaultName(const PMString& name) { mDefaultName = name; }

private:
    host::ModalKind mKind;
    PMString mTitle;
    std::vector<host::ChooserFilter> mFilters;
    PMString mDefaultName;
    bool mChosen = false;
    IDFile mFile;
};
