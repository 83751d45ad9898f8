/*
 * Finds the image-file fields that stand for a data field. It asks the session's data manager for
 * the image record of the field's data-domain and record names, then walks that record's
 * descendants for image-file fields whose xpath equals the field's path string and that are not
 * marked ignore-paste.
 */
#include "binding/elements/CollectImageFileFields.h"

#include "common/VLDocumentHelpers.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/DataDomain.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/ImageFileField.h"
#include "dataengine/tf/Record.h"

std::vector<TF::ImageFileField*> CollectImageFileFields(const TF::Field* field)
{
    std::vector<TF::ImageFileField*> found;
    InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
    InterfacePtr<IvlDataRecordSetContena> data(workspace, UseDefaultIID());
    TF::DataManager* manager = data ? data->GetDataManager() : nullptr;
    const TF::Record* record = field != nullptr ? field->getRecord() : nullptr;
    const TF::DataDomain* domain = record != nullptr ? record->getDataDomain() : nullptr;
    if (manager == nullptr || domain == nullptr) {
        return found;
    }
    const TF::Record* images =
        manager->getImageRecords(domain->getName(), record->getName(), false);
    if (images == nullptr) {
        return found;
    }
    const std::string& path = field->getPathString();
    for (TF::FieldBase* node : images->getDescendants()) {
        auto* image = dynamic_cast<TF::ImageFileField*>(node);
        // Both the xpath test and the ignore-paste test must pass; xpath matching is exact string
        // equality with the path text.
        if (image != nullptr && image->getXPath() == path && !image->isIgnorePaste()) {
            found.push_back(image);
        }
    }
    return found;
}
