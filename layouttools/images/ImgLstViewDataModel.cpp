/*
 * Builds and holds the image list's rows. BuildImageList walks an image record's descendants and
 * keeps, in walk order, the image file fields that pass the duplicate, name, EPS, file-name and
 * search filters. The other methods answer the tree's questions from that result. The tree has two
 * levels: the record, keyed by its path string, is the root, and each kept field is its child.
 * Rows point at the record's own fields, so SetImageEnabled changes the paste flag on those
 * fields.
 */
#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "dataengine/tf/ImageFileField.h"
#include "dataengine/tf/Record.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "layouttools/images/IImageListOptionData.h"
#include "layouttools/images/IImgLstViewDataModel.h"
#include "layouttools/images/ImageListFilter.h"

#include <string>
#include <vector>

// The image list's rows; see IImgLstViewDataModel.
class ImgLstViewDataModel : public CPMUnknown<IImgLstViewDataModel> {
public:
    explicit ImgLstViewDataModel(IPMUnknown* boss) : CPMUnknown<IImgLstViewDataModel>(boss) {}

    void BuildImageList(TF::Record* imageRecord, const PMString& fileName,
                        const PMString& searchText) override;
    TF::Record* GetRootObject() const override { return mRoot; }
    PMString GetRootName() const override;
    TF::Record* GetParentObject(const PMString& key) const override;
    int32 GetChildCount(const PMString& key) const override;
    TF::ImageFileField* GetChildAt(const PMString& key, int32 index) const override;
    TF::ImageFileField* FindByPath(const PMString& path) const override;
    bool16 IsImageEnabled(const PMString& path) const override;
    void SetImageEnabled(const PMString& path, bool16 enabled) override;

private:
    bool isRootName(const PMString& key) const;

    TF::Record* mRoot = nullptr;
    std::vector<TF::ImageFileField*> mRows;
};

void ImgLstViewDataModel::BuildImageList(TF::Record* imageRecord, const PMString& fileName,
                                         const PMString& searchText)
{
    // Without the session's list options the call changes nothing, and the previous root and rows
    // stay.
    InterfacePtr<IImageListOptionData> options(QuerySessionWorkspace(), UseDefaultIID());
    if (!options) {
        return;
    }
    mRoot = imageRecord;
    mRows.clear();
    // A null record leaves a null root and no rows, so GetRootName is empty and the root counts as
    // absent.
    if (imageRecord == nullptr) {
        return;
    }
    // The EPS test looks for ".eps" anywhere in the path and is case-sensitive, so "a.EPS" is left
    // out.
    const bool epsOnly = options->IsOptionSet(kImgLstOptionEPSOnly);
    const std::string prefix = ConvertToUtf8String(fileName);
    const std::string search = ConvertToUtf8String(searchText);
    // The image record holds its image files below one field set per image folder.
    for (TF::FieldBase* node : imageRecord->getDescendants()) {
        auto* image = dynamic_cast<TF::ImageFileField*>(node);
        if (image == nullptr) {
            continue;
        }
        const std::string nodeText = image->getStepText();
        bool listed = false;
        // A field whose step text equals that of a row already kept is skipped, so the first such
        // field in walk order wins.
        for (const TF::ImageFileField* row : mRows) {
            listed = listed || row->getStepText() == nodeText;
        }
        if (listed || image->getImageName().empty()) {
            continue;
        }
        const std::string path = image->getFilePath();
        // All three filters must pass: the EPS option when set, the file-name prefix and the
        // search text.
        if ((epsOnly && path.find(".eps") == std::string::npos) ||
            !FileNameBeginsWith(path, prefix) || !SearchTextAccepts(search, path)) {
            continue;
        }
        mRows.push_back(image);
    }
}

PMString ImgLstViewDataModel::GetRootName() const
{
    return mRoot != nullptr ? ConvertToPMString(mRoot->getPathString()) : PMString();
}

bool ImgLstViewDataModel::isRootName(const PMString& key) const
{
    // A null root never matches, not even an empty key against the empty root name.
    return mRoot != nullptr && key == GetRootName();
}

TF::Record* ImgLstViewDataModel::GetParentObject(const PMString& key) const
{
    // Any other non-empty key, a row's path or an unknown one alike, gets the root as its parent.
    // The root and the empty key get null.
    return !key.IsEmpty() && !isRootName(key) ? mRoot : nullptr;
}

int32 ImgLstViewDataModel::GetChildCount(const PMString& key) const
{
    return isRootName(key) ? static_cast<int32>(mRows.size()) : 0;
}

TF::ImageFileField* ImgLstViewDataModel::GetChildAt(const PMString& key, int32 index) const
{
    // With three rows, only indexes 0 to 2 answer, and -1 or 3 give null.
    if (!isRootName(key) || index < 0 || index >= static_cast<int32>(mRows.size())) {
        return nullptr;
    }
    return mRows[static_cast<std::size_t>(index)];
}

TF::ImageFileField* ImgLstViewDataModel::FindByPath(const PMString& path) const
{
    const std::string wanted = ConvertToUtf8String(path);
    for (TF::ImageFileField* row : mRows) {
        // The first row with exactly this UTF-8 path wins.
        if (row->getFilePath() == wanted) {
            return row;
        }
    }
    return nullptr;
}

bool16 ImgLstViewDataModel::IsImageEnabled(const PMString& path) const
{
    const TF::ImageFileField* row = FindByPath(path);
    // A path not among the rows reads as disabled.
    return row != nullptr && !row->isIgnorePaste();
}

void ImgLstViewDataModel::SetImageEnabled(const PMString& path, bool16 enabled)
{
    const std::string wanted = ConvertToUtf8String(path);
    // Every row with the path is changed, not only the first, so fields naming one file stay in
    // step. An unknown path changes nothing.
    for (TF::ImageFileField* row : mRows) {
        if (row->getFilePath() == wanted) {
            row->setIgnorePaste(!enabled);
        }
    }
}

CREATE_PMINTERFACE(ImgLstViewDataModel, kImgLstViewDataModelImpl);
