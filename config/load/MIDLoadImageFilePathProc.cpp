/*
 * Builds image records for the session. Each record build opens one round of ImageFolderListings,
 * so every field of the record shares one check of each folder's stamps. Folder texts come from
 * the session's image data. For each image-like data value, the base class calls addImageFiles,
 * which screens the value, finds the file through the listings and adds one image-file child to
 * the target set.
 */
#include "config/load/MIDLoadImageFilePathProc.h"

#include "common/VLDocumentHelpers.h"
#include "config/IvlImageData.h"
#include "config/load/ImageFolderScan.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/ImageFileField.h"
#include "dataengine/tf/ManagedField.h"
#include "host/core/objectmodel/InterfacePtr.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <memory>

namespace fs = std::filesystem;

namespace TF {

namespace {

constexpr const char* kImageExtensions[] = {".eps",  ".jpg", ".jpe", ".jpeg", ".bmp", ".tif",
                                            ".tiff", ".png", ".psd", ".pdf",  ".ai"};

bool HasImageExtension(const std::string& value)
{
    // Only the last extension counts, in lower case: "A.JPG" gives ".jpg" and is kept. "a.jpg.bak"
    // and "noext" give ".bak" and "", which are not in the list.
    std::string extension = fs::path(value).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(std::begin(kImageExtensions), std::end(kImageExtensions), extension) !=
           std::end(kImageExtensions);
}

}  // namespace

MIDLoadImageFilePathProc::~MIDLoadImageFilePathProc() = default;

Record* MIDLoadImageFilePathProc::buildImageRecord(DocumentRoot* root, const std::string& setName,
                                                   const std::string& recordName, bool force)
{
    // The round must start before the base fills the record, or the record's look-ups would trust
    // listings checked for an earlier record.
    mListings.StartRound();
    return AbstractLoadImgFilePathProc::buildImageRecord(root, setName, recordName, force);
}

std::vector<std::string> MIDLoadImageFilePathProc::getImageFolders()
{
    std::vector<std::string> folders;
    InterfacePtr<IvlImageData> images(QuerySessionWorkspace(), UseDefaultIID());
    // Without image data there are no folders, so the base adds no folder sets.
    if (!images) {
        return folders;
    }
    for (const PMString& folder : images->GetImageFolders()) {
        folders.push_back(folder.GetUTF8String());
    }
    return folders;
}

void MIDLoadImageFilePathProc::addImageFiles(FieldSet* target, const Format* format,
                                             const Field* dataField)
{
    if (target == nullptr || dataField == nullptr) {
        return;
    }
    const std::string xpath = dataField->getPathString();
    const std::string fieldId = format != nullptr ? format->getId() : std::string();
    (void)target->setAttribute("xpath", xpath);
    (void)target->setAttribute("field-id", fieldId);
    const std::string& value = dataField->getValue();
    std::string found;
    // An empty value skips the search and still gets a field, with an empty path.
    if (!value.empty()) {
        if (!HasImageExtension(value)) {
            return;
        }
        if (IsImageValueInsideFolder(value)) {
            // The folder path comes from the nearest image folder set above the target and is
            // turned from colon form to slash form before the look-up.
            found = mListings.Find(HFSPathToPOSIXPath(GetFolderPathOf(target)), value);
        }
    }
    std::unique_ptr<XF::DataObject> file = std::make_unique<ImageFileField>(kTagManagedField);
    (void)file->setAttribute("name", value);
    (void)file->setAttribute("path", found);
    (void)file->setAttribute("field-id", fieldId);
    (void)file->setAttribute("xpath", xpath);
    (void)target->addChild(file);
}

}  // namespace TF
