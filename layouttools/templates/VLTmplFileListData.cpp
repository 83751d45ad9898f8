/*
 * Keeps the session workspace's template folder, preview flag and selected file. Only the folder
 * and the preview are marked dirty and streamed, so the selection lasts only while the object
 * lives, and it is dropped whenever the folder changes. Listeners hear of changes only through
 * NotifyChanged.
 */
#include "layouttools/templates/ITmplFileListData.h"

#include "common/VLFactoryList.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/streams/IPMStream.h"

// The session workspace's template list data; see ITmplFileListData.
class VLTmplFileListData : public CPMUnknown<ITmplFileListData> {
public:
    explicit VLTmplFileListData(IPMUnknown* boss) : CPMUnknown<ITmplFileListData>(boss) {}

    void SetTemplateFolder(const WideString& folder) override
    {
        // Setting the same folder does nothing, so both the selection and the dirty state stay as
        // they are.
        if (folder == mFolder) {
            return;
        }
        PreDirty();
        mFolder = folder;
        // A file picked in the old folder no longer belongs to the list.
        mSelectedFile = IDFile();
    }
    WideString GetTemplateFolder() const override { return mFolder; }
    void SetPreviewFlag(bool16 preview) override
    {
        if (preview == mPreview) {
            return;
        }
        PreDirty();
        mPreview = preview;
    }
    bool16 GetPreviewFlag() const override { return mPreview; }
    // Always an empty list; the files are not gathered here.
    std::vector<IDFile> GetTemplateFileList() const override { return {}; }
    // Not marked dirty and not streamed.
    void SetSelectedFile(const IDFile& file) override { mSelectedFile = file; }
    IDFile GetSelectedFile() const override { return mSelectedFile; }
    void NotifyChanged() override
    {
        InterfacePtr<ISubject> subject(this, UseDefaultIID());
        if (subject) {
            // Broadcast on the boss's subject, when it has one, with this data as the changed
            // object.
            subject->Change(kVLTmplListChangedMessage, IID_ITMPLFILELISTDATA, this);
        }
    }

    // The persistent form: the folder, then the preview flag (bool16).
    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        // The same order serves reading and writing; the selected file is not part of it.
        mFolder.ReadWrite(stream);
        stream.XferBool(mPreview);
    }

private:
    WideString mFolder;
    bool16 mPreview = kFalse;
    IDFile mSelectedFile;
};

CREATE_PERSIST_PMINTERFACE(VLTmplFileListData, kVLTmplFileListDataImpl);
