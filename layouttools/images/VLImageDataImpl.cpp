/*
 * Answers the session workspace's questions about images: which folders to search, which image
 * file names the selected record names, and which image record belongs to that record. Everything
 * is read from interfaces on the same boss. The list options give the folder choices, and the
 * record-set container gives the selected record, the data folder and the data manager.
 * GetImageFileNames and GetImageRecord give an empty list or null unless the container reports one
 * sole selected record. ResetImageRecords clears the data manager's image records and then tells
 * this boss's observers.
 */
#include "config/IvlImageData.h"

#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/DataDomain.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FindFieldsByFormatVisitor.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/Record.h"
#include "dataengine/util/StringUtils.h"
#include "host/core/files/IDFile.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/IDocument.h"
#include "layouttools/images/IImageListOptionData.h"

// The session workspace's image data; see IvlImageData.
class VLImageDataImpl : public CPMUnknown<IvlImageData> {
public:
    explicit VLImageDataImpl(IPMUnknown* boss) : CPMUnknown<IvlImageData>(boss) {}

    std::vector<PMString> GetImageFolders() override;
    std::vector<std::string> GetImageFileNames(const std::vector<TF::Format*>& formats) override;
    TF::Record* GetImageRecord() override;
    void Reserved1() override {}
    bool16 Reserved2() override { return kFalse; }
    void ResetImageRecords() override;

private:
    // The one selected record of the session data; null for none or several.
    TF::Record* findSingleSelectedRecord();
};

// The folder of the front document's file: its path up to its last separator; empty without a
// saved front document.
static std::string FrontDocumentFolder()
{
    const IDFile* file = GetDocumentSysFile(GetFrontDocument());
    if (file == nullptr) {
        return std::string();
    }
    const std::string& path = file->GetPOSIXPath();
    // Example: "/Jobs/Spring/a.indd" gives "/Jobs/Spring". A file directly under "/" gives
    // separator 0 and so the empty string, the same as a path without any '/'.
    const std::size_t separator = path.rfind('/');
    return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

std::vector<PMString> VLImageDataImpl::GetImageFolders()
{
    // Folders come in a fixed order: the document folder, then the data folder, then the
    // configured list. Duplicates are kept, and missing options give an empty list.
    std::vector<PMString> folders;
    InterfacePtr<IImageListOptionData> options(this, UseDefaultIID());
    if (!options) {
        return folders;
    }
    if (options->GetUseDocumentFolder()) {
        const std::string folder = FrontDocumentFolder();
        if (!folder.empty()) {
            folders.push_back(ConvertToPMString(folder));
        }
    }
    if (options->GetUseDataFolder()) {
        InterfacePtr<IvlDataRecordSetContena> data(this, UseDefaultIID());
        PMString folder = data ? data->GetDataFolder() : PMString();
        if (!folder.IsEmpty()) {
            // Folder paths are file data, so they are marked not translatable.
            folder.SetTranslatable(false);
            folders.push_back(folder);
        }
    }
    // The configured folders follow in their stored order. Each is added as it stands, without the
    // emptiness check the first two get.
    for (const WideString& folder : options->GetFolderList()) {
        PMString text(folder);
        text.SetTranslatable(false);
        folders.push_back(text);
    }
    return folders;
}

TF::Record* VLImageDataImpl::findSingleSelectedRecord()
{
    InterfacePtr<IvlDataRecordSetContena> data(this, UseDefaultIID());
    if (!data) {
        return nullptr;
    }
    return data->GetSoleSelectedRecord();
}

std::vector<std::string> VLImageDataImpl::GetImageFileNames(const std::vector<TF::Format*>& formats)
{
    std::vector<std::string> names;
    TF::Record* record = findSingleSelectedRecord();
    if (record == nullptr) {
        return names;
    }
    // One walk for all formats keeps the fields in the record's order.
    TF::FindFieldsByFormatVisitor visitor(
        std::vector<TF::FormatBase*>(formats.begin(), formats.end()));
    (void)record->accept(visitor);
    for (TF::FieldBase* node : visitor.getFields()) {
        // Fields the visitor matched that are not value-carrying Fields are skipped.
        const auto* field = dynamic_cast<const TF::Field*>(node);
        if (field == nullptr) {
            continue;
        }
        // Every name SplitCsvLine yields from the field's value is appended in order, so one field
        // can give several names.
        for (std::string& name : SplitCsvLine(field->getValue())) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

TF::Record* VLImageDataImpl::GetImageRecord()
{
    TF::Record* record = findSingleSelectedRecord();
    // A record without a data domain has no image record to look up.
    if (record == nullptr || record->getDataDomain() == nullptr) {
        return nullptr;
    }
    InterfacePtr<IvlDataRecordSetContena> data(this, UseDefaultIID());
    // data cannot be null here: findSingleSelectedRecord only returns a record when it obtained
    // this interface.
    TF::DataManager* manager = data->GetDataManager();
    if (manager == nullptr) {
        return nullptr;
    }
    // The image record is looked up by the domain's name and the record's name.
    return manager->getImageRecords(record->getDataDomain()->getName(), record->getName(),
                                    /*force=*/false);
}

void VLImageDataImpl::ResetImageRecords()
{
    InterfacePtr<IvlDataRecordSetContena> data(this, UseDefaultIID());
    TF::DataManager* manager = data ? data->GetDataManager() : nullptr;
    if (manager == nullptr) {
        return;
    }
    // The records are cleared before the message goes out, so an observer reacting to it sees them
    // already cleared.
    manager->clearImageRecords();
    InterfacePtr<ISubject> subject(this, UseDefaultIID());
    // Without a subject the records are still cleared, but no message is sent.
    if (subject) {
        subject->Change(kVLImageRecordsResetMessage, IID_IVLIMAGEDATA, this);
    }
}

CREATE_PMINTERFACE(VLImageDataImpl, kVLImageDataImpl);
