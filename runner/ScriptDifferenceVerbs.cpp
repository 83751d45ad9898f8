/*
 * Script verbs that compare the front document with the session's data and show the outcome.
 * check-document runs the plug-in's check and prints a state word for each managed field and each
 * distinct record. draw-marks has the plug-in draw difference marks onto a marker layer, and
 * print-marks lists that layer's rectangles. select-element selects a bound data-field element of
 * an item. Each verb needs a front document, reports failure through problem with a false return,
 * and runs its work on the host's model inside mHost.Call.
 */
#include "runner/ScriptRunner.h"

#include "binding/differences/DifferenceMarks.h"
#include "binding/differences/DocumentDifferenceCheck.h"
#include "binding/document/LayerAndSwatchHelpers.h"
#include "binding/elements/DataFieldSessionQueries.h"
#include "binding/elements/IDManagedDataField.h"
#include "binding/elements/ManagedDataFieldsUtils.h"
#include "binding/interfaces/DataFieldElement.h"
#include "binding/interfaces/IvlFacade.h"
#include "binding/selection/SelectionHelpers.h"
#include "common/VLDocumentHelpers.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/DifferenceState.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/TXPATH.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ISpread.h"
#include "host/document/layout/ISpreadList.h"
#include "host/testkit/GraphicsReadBack.h"
#include "host/testkit/LayoutReadBack.h"
#include "host/testkit/TestHost.h"
#include "runner/ScriptWords.h"

#include <ostream>
#include <set>

namespace vlhost {

namespace {

// A recorded flag word as the record list reads it.
const char* StateName(std::int32_t s)
{
    // Bits are tested in order of precedence, so each word maps to one name. A different bit, or
    // equal and document-only set together, wins over document-only, which wins over data-only. A
    // word with none of these bits, zero included, is equal. For example, equal|documentOnly gives
    // different, and documentOnly|dataOnly gives document only.
    const auto has = [s](std::int32_t bit) { return (s & bit) != 0; };
    if (has(TF::kDiffDifferent) || (has(TF::kDiffEqual) && has(TF::kDiffDocumentOnly))) {
        return "different";
    }
    if (has(TF::kDiffDocumentOnly)) {
        return "document only";
    }
    if (has(TF::kDiffDataOnly)) {
        return "data only";
    }
    return "equal";
}

// The rectangles on the layer, over every spread of the document.
int32 CountItemsOnLayer(const IDocument* document, const UIDRef& layer)
{
    // A missing spread list or layer interface ends the loop before its first pass, so the count
    // is 0; a spread with no part for this layer adds nothing.
    InterfacePtr<ISpreadList> spreads(document, UseDefaultIID());
    InterfacePtr<IDocumentLayer> documentLayer(layer, UseDefaultIID());
    int32 count = 0;
    for (int32 i = 0; spreads && documentLayer && i < spreads->GetSpreadCount(); ++i) {
        InterfacePtr<ISpread> spread(spreads->QueryNthSpread(i));
        InterfacePtr<IHierarchy> part(spread ? spread->QueryLayer(documentLayer.get()) : nullptr);
        // Only the direct children of each spread's part of the layer are counted: 2 on the first
        // spread and 3 on the second give 5.
        count += part ? part->GetChildCount() : 0;
    }
    return count;
}

}  // namespace

// The marker layer's rectangles, spread by spread: the bounds and the graphic attributes of each.
void ScriptRunner::PrintMarks(const IDocument* document)
{
    // The marker layer is looked up by its translated name, so it is found only under the name the
    // running locale gives that key.
    const UIDRef layer =
        FindLayerByName(document, PMString(kVLMarkerLayerNameKey, PMString::kTranslateDuringCall));
    if (layer == UIDRef::gNull) {
        mOut << "print-marks: no marker layer\n";
        return;
    }
    // The count comes from the same walk over spreads as the list below, so it matches the lines
    // that follow when the facade exists; without the facade only this count line is printed.
    mOut << "print-marks: " << CountItemsOnLayer(document, layer) << " mark(s)\n";
    InterfacePtr<ISpreadList> spreads(document, UseDefaultIID());
    InterfacePtr<IDocumentLayer> documentLayer(layer, UseDefaultIID());
    InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
    for (int32 i = 0; facade && spreads && documentLayer && i < spreads->GetSpreadCount(); ++i) {
        InterfacePtr<ISpread> spread(spreads->QueryNthSpread(i));
        InterfacePtr<IHierarchy> part(spread ? spread->QueryLayer(documentLayer.get()) : nullptr);
        for (int32 j = 0; part && j < part->GetChildCount(); ++j) {
            // Each child UID is paired with the layer's database to form the mark's reference.
            const UIDRef mark(layer.GetDataBase(), part->GetChildUID(j));
            mOut << "  " << host::FormatRect(facade->GetPasteboardBounds(mark)) << " "
                 << host::DescribeAttributes(mark) << "\n";
        }
    }
}

// check-document: the plug-in's Check Document on the front document, each field's and
// record's state printed.
bool ScriptRunner::RunCheckDocument(const Line&, std::string& problem)
{
    if (FrontDocument(problem) == nullptr) {
        return false;
    }
    // The plug-in's Check Document action is enabled only when the session has data (its
    // formats): without data every placed field would be told apart from nothing.
    if (!mHost.Call([] { return HasDataFormats(); })) {
        problem = "no data is loaded: load the data with session-data first (Check Document "
                  "is disabled until then)";
        return false;
    }
    // A result other than kSuccess from the check itself is reported as missing data, and nothing
    // is printed.
    if (mHost.Call([] { return CheckFrontDocument(); }) != kSuccess) {
        problem = "the session has no data to check against";
        return false;
    }
    mHost.Call([&] {
        // The states are read from the session's data manager after the check above has recorded
        // them.
        InterfacePtr<IvlDataRecordSetContena> data(QuerySessionWorkspace(), UseDefaultIID());
        const TF::DataManager* manager = data->GetDataManager();
        VL::ManagedDataFieldsUtils collector;
        const std::vector<TF::IDManagedDataField*> fields = collector.GetManagedDataFields();
        mOut << "check-document: " << fields.size() << " field(s)\n";
        // A set keeps each record once and in sorted order: three fields of one record give three
        // field lines but a single record line.
        std::set<std::string> records;
        for (const TF::IDManagedDataField* field : fields) {
            TF::TXPATH path(field->getDataPath());
            mOut << "  " << field->getDataPath() << " "
                 << StateName(manager->getState(path, TF::kManagedRecordSetPrefix)) << "\n";
            // The record path is //RECORDSET/KEY, for example set Items and key 7 give //Items/7,
            // and it is looked up with the same prefix as the field paths.
            records.insert("//" + field->getRecordSetName() + "/" + field->getRecordKey());
        }
        for (const std::string& record : records) {
            TF::TXPATH path(record);
            mOut << "  record " << record << " "
                 << StateName(manager->getState(path, TF::kManagedRecordSetPrefix)) << "\n";
        }
    });
    return true;
}

// print-marks: the marks of the marker layer.
bool ScriptRunner::RunPrintMarks(const Line&, std::string& problem)
{
    IDocument* document = FrontDocument(problem);
    if (document == nullptr) {
        return false;
    }
    // PrintMarks queries the document's model, so it runs inside the host call.
    mHost.Call([&] { PrintMarks(document); });
    return true;
}

// draw-marks: the difference marks drawn on the marker layer, counted.
bool ScriptRunner::RunDrawMarks(const Line&, std::string& problem)
{
    IDocument* document = FrontDocument(problem);
    if (document == nullptr) {
        return false;
    }
    // The drawing returns the layer it drew on, or gNull when that layer could not be made.
    const UIDRef layer = mHost.Call([] { return DrawDocumentDifferenceMarks(); });
    if (layer == UIDRef::gNull) {
        problem = "the marker layer could not be made";
        return false;
    }
    // The marks are counted after drawing, on the layer the drawing returned.
    mOut << "draw-marks: " << mHost.Call([&] { return CountItemsOnLayer(document, layer); })
         << " mark(s)\n";
    return true;
}

// select-element ITEM [N]: the item's N-th data-field element (from 1), selected as the
// plug-in selects an element in the document.
bool ScriptRunner::RunSelectElement(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    if (FrontDocument(problem) == nullptr) {
        return false;
    }
    UIDRef item;
    int32 number = 1;
    // words.empty() is tested first, so words[0] is never read on an empty line.
    if (words.empty() || words.size() > 2 || !FindItem(words[0], item, problem) ||
        (words.size() == 2 && !ReadCount(words[1], number, problem))) {
        // A message already set by FindItem or ReadCount is kept; the usage text is given only
        // when none was set.
        problem = problem.empty() ? "give the item and the element's number" : problem;
        return false;
    }
    std::vector<XMLReference> elements;
    mHost.Call([&] { VL::DataFieldElement::CollectItemElements(item, elements); });
    std::vector<XMLReference> bound;
    for (const XMLReference& element : elements) {
        // Elements with an empty data path are skipped, so N counts only bound elements: with
        // elements unbound, A and B, number 2 selects B.
        if (!mHost.Call([&] { return VL::DataFieldElement(element).GetDataPath().IsEmpty(); })) {
            bound.push_back(element);
        }
    }
    // When the item has no bound elements, every number is refused.
    if (number < 1 || number > static_cast<int32>(bound.size())) {
        problem = words[0] + " has no data-field element " + std::to_string(number);
        return false;
    }
    // number is counted from 1, hence the index number - 1.
    mHost.Call(
        [&] { VL::DataFieldElement(bound[number - 1]).SelectInDocument(GetSelectionManager()); });
    return true;
}

}  // namespace vlhost
