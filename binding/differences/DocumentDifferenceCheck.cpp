/*
 * Runs the difference check of the front document's managed data fields against the session's
 * data, and draws the result as marks on a fresh marker layer. The drawing reads each field's flag
 * word by its data path from the session's data manager, so the marks show the states held there
 * when drawing runs.
 */
#include "binding/differences/DocumentDifferenceCheck.h"

#include "binding/differences/DifferenceMarks.h"
#include "binding/differences/IDDifferenceCheckProcess.h"
#include "binding/document/LayerAndSwatchHelpers.h"
#include "binding/elements/ElementFrames.h"
#include "binding/elements/IDManagedDataField.h"
#include "binding/elements/ManagedDataFieldsUtils.h"
#include "binding/interfaces/DataFieldElement.h"
#include "common/VLDocumentHelpers.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/TXPATH.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/core/strings/StringUtils.h"

#include <vector>

ErrorCode CheckFrontDocument()
{
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    // A manager that exists but is not loaded also fails, before any field is collected.
    if (!data || data->GetDataManager() == nullptr || !data->IsLoaded()) {
        return kFailure;
    }
    // The collector owns the fields; it outlives the process.
    VL::ManagedDataFieldsUtils collector;
    const std::vector<TF::IDManagedDataField*> found = collector.GetManagedDataFields();
    // The check takes the fields as their base type; the vector is converted pointer by pointer.
    TF::IDDifferenceCheckProcess check(
        std::vector<TF::ManagedDataField*>(found.begin(), found.end()));
    data->RunDataProcess(&check);
    // The result is kSuccess whatever the process did once it ran.
    return kSuccess;
}

UIDRef DrawDocumentDifferenceMarks()
{
    const IDocument* document = GetFrontDocument();
    const PMString layerName(kVLMarkerLayerNameKey, PMString::kTranslateDuringCall);
    const UIDRef layer = RecreateLayer(document, layerName);
    if (layer == UIDRef::gNull) {
        return layer;
    }
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    // Without session data every field's flags are kNoDifferenceState, which DiffMarkStateOf maps
    // like any other word.
    const TF::DataManager* manager = data ? data->GetDataManager() : nullptr;
    VL::ManagedDataFieldsUtils collector;
    // The marks change no story: each story's frames are read once for all its elements.
    VL::ElementFrameFinder frames;
    for (const TF::IDManagedDataField* field : collector.GetManagedDataFields()) {
        TF::TXPATH path(field->getDataPath());
        const std::int32_t flags = manager != nullptr
                                       ? manager->getState(path, TF::kManagedRecordSetPrefix)
                                       : TF::kNoDifferenceState;
        for (const VL::DataFieldElement& element : field->getElements()) {
            // Every element of a field gets the same state, since the flags belong to the field's
            // data path.
            element.DrawDifferenceMark(layer, DiffMarkStateOf(flags), frames);
        }
    }
    return layer;
}
