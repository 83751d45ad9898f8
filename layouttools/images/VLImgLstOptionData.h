/*
 * Declares the in-memory image list options. Each field starts at its default constant, and each
 * getter returns the stored value. The setters are virtual so that a derived class can check for a
 * change before storing. SetOptions and SetOption route through those setters.
 */
#pragma once

#include "host/core/objectmodel/CPMUnknown.h"
#include "layouttools/images/IImageListOptionData.h"

// The image list options without persistence: every setter stores what it is given. It is the
// input of SetImgLstPanelOptionCmd; VLImgLstOptionDataPersist, the session workspace's
// implementation, adds the persistent form and the change marks.
class VLImgLstOptionData : public CPMUnknown<IImageListOptionData> {
public:
    explicit VLImgLstOptionData(IPMUnknown* boss) : CPMUnknown<IImageListOptionData>(boss) {}

    void SetOptions(bool16 showThumbnails, const PMReal& size, int32 bits) override;
    void SetShowThumbnails(bool16 showThumbnails) override { mShowThumbnails = showThumbnails; }
    void SetThumbnailSize(const PMReal& size) override { mThumbnailSize = size; }
    void SetOption(int32 mask, bool16 on) override;
    void SetOptionBits(int32 bits) override { mOptionBits = bits; }
    bool16 GetShowThumbnails() const override { return mShowThumbnails; }
    PMReal GetThumbnailSize() const override { return mThumbnailSize; }
    bool16 IsOptionSet(int32 mask) const override;
    int32 GetOptionBits() const override { return mOptionBits; }
    void SetUseDataFolder(bool16 use) override { mUseDataFolder = use; }
    bool16 GetUseDataFolder() const override { return mUseDataFolder; }
    void SetUseDocumentFolder(bool16 use) override { mUseDocumentFolder = use; }
    bool16 GetUseDocumentFolder() const override { return mUseDocumentFolder; }
    void SetFolderList(const std::vector<WideString>& folders) override { mFolders = folders; }
    // Returns a copy of the list, so a caller editing the result leaves the stored folders
    // unchanged until SetFolderList.
    std::vector<WideString> GetFolderList() const override { return mFolders; }

protected:
    bool16 mShowThumbnails = kDefaultShowThumbnails;
    PMReal mThumbnailSize = kDefaultThumbnailSize;
    int32 mOptionBits = kDefaultImgLstOptionBits;
    bool16 mUseDataFolder = kDefaultUseDataFolder;
    bool16 mUseDocumentFolder = kDefaultUseDocumentFolder;
    // Empty until SetFolderList; it has no default constant.
    std::vector<WideString> mFolders;
};
