/*
 * Forwards each query to the session's data record set or to the format definition of the session
 * workspace. Null is answered for a missing session, workspace, data manager or argument, and an
 * empty vector where a list is asked for. WideString paths are passed on as PMString.
 */
#include "binding/elements/DataFieldSessionQueries.h"

#include "common/VLDocumentHelpers.h"
#include "config/IFormatDefData.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/ImageFileField.h"
#include "dataengine/tf/TXPATH.h"

namespace {

// Without session data there is no data manager, and null is answered.
TF::DataManager* SessionDataManager(const InterfacePtr<IvlDataRecordSetContena>& data)
{
    return data ? data->GetDataManager() : nullptr;
}

}  // namespace

bool HasDataFormats()
{
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    return data && !data->GetFormats().empty();
}

TF::FormatBase* FindFormatOfFieldPath(const WideString& path)
{
    // The format definition is an interface of the workspace, not of the session data, so it needs
    // only a workspace.
    InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
    InterfacePtr<IFormatDefData> formats(
        workspace ? InterfacePtr<IFormatDefData>(workspace, UseDefaultIID())
                  : InterfacePtr<IFormatDefData>());
    return formats ? formats->FindFormatOfField(PMString(path)) : nullptr;
}

std::vector<TF::FieldBase*> GetChildFieldsOfObject(const TF::FieldBase* object, int32 mode)
{
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    return data ? data->GetChildFields(object, mode) : std::vector<TF::FieldBase*>();
}

TF::FieldBase* FindFieldByPathText(const WideString& path)
{
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    return data ? data->FindFieldByPath(PMString(path)) : nullptr;
}

TF::FieldBase* FindImageSourceField(const TF::ImageFileField* field)
{
    TF::DataManager* manager = SessionDataManager(QuerySessionData());
    // Both the manager and the field must be present. The field is then found again through a
    // TXPATH made from the image field's own xpath.
    if (manager == nullptr || field == nullptr) {
        return nullptr;
    }
    return manager->findField(TF::TXPATH(field->getXPath()));
}

TF::FormatBase* GetFormatOfField(const TF::FieldBase* object)
{
    TF::DataManager* manager = SessionDataManager(QuerySessionData());
    // A missing manager or object gives null without asking for a format.
    return manager != nullptr && object != nullptr ? manager->getFormat(object) : nullptr;
}

std::vector<TF::FieldBase*> FindNestFieldsOfPaths(const std::vector<PMString>& paths)
{
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    return data ? data->FindNestFields(paths) : std::vector<TF::FieldBase*>();
}
