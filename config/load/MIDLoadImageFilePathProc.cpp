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
#include <system_error>

namespace fs = std::filesystem;

namespace TF {

namespace {

constexpr const char* kImageExtensions[] = {".eps",  ".jpg", ".jpe", ".jpeg", ".bmp", ".tif",
                                            ".tiff", ".png", ".psd", ".pdf",  ".ai"};

bool HasImageExtension(const std::string& value)
{
    std::string extension = fs::path(value).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(std::begin(kImageExtensions), std::end(kImageExtensions), extension) !=
           std::end(kImageExtensions);
}

// The first directory of the folder's list that holds the value; empty when none does.
std::string FindImageFile(const std::string& folder, const std::string& value)
{
    if (!IsImageValueInsideFolder(value)) {
        return {};
    }
    for (const std::string& directory : ScanImageFolders(folder)) {
        const std::string candidate = directory + "/" + value;
        std::error_code error;
        if (fs::symlink_status(candidate, error).type() != fs::file_type::not_found && !error) {
            return candidate;
        }
    }
    return {};
}

}  // namespace

MIDLoadImageFilePathProc::~MIDLoadImageFilePathProc() = default;

std::vector<std::string> MIDLoadImageFilePathProc::getImageFolders()
{
    std::vector<std::string> folders;
    InterfacePtr<IvlImageData> images(QuerySessionWorkspace(), UseDefaultIID());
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
    if (!value.empty()) {
        if (!HasImageExtension(value)) {
            return;
        }
        found = FindImageFile(HFSPathToPOSIXPath(GetFolderPathOf(target)), value);
    }
    std::unique_ptr<XF::DataObject> file = std::make_unique<ImageFileField>(kTagManagedField);
    (void)file->setAttribute("name", value);
    (void)file->setAttribute("path", found);
    (void)file->setAttribute("field-id", fieldId);
    (void)file->setAttribute("xpath", xpath);
    (void)target->addChild(file);
}

}  // namespace TF
