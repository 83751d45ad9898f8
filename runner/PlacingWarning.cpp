/*
 * Builds the warning shown before placing records. It gathers the field codes of the selected
 * records, compares them with the codes of the selected data fields, and returns a sentence naming
 * both sets only when none match; every case that can bind, or that cannot be judged, returns
 * empty text.
 */
#include "runner/PlacingWarning.h"

#include "runner/PlacingSelection.h"

#include "binding/interfaces/DataFieldElement.h"
#include "binding/interfaces/IvlSuite.h"
#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Record.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/selection/ISelectionManager.h"
#include "host/testkit/SelectionActions.h"
#include "panels/layout/LayoutFrameLayer.h"

#include <set>
#include <vector>

namespace vlhost {

// The codes listed one by one; a record of many fields is told in one line.
static constexpr std::size_t kListedCodeLimit = 8;

// "a, b, c" in their order, the first kListedCodeLimit of them, then how many more.
static std::string listCodes(const std::set<std::string>& codes)
{
    // The set is sorted, so the codes come in order; with ten codes, the ninth ends the loop with
    // the first eight and " and 2 more".
    std::string text;
    std::size_t count = 0;
    for (const std::string& code : codes) {
        if (++count > kListedCodeLimit) {
            return text + " and " + std::to_string(codes.size() - kListedCodeLimit) + " more";
        }
        // The separator goes before every code but the first: {a, b} gives "a, b".
        text += (text.empty() ? "" : ", ") + code;
    }
    return text;
}

std::string WhyPlacingBindsNothing(IActiveContext* context)
{
    const PlacingSelection placing(context);
    if (!placing.IsComplete()) {
        return std::string();
    }
    // A range of text takes the record's fields as new data fields.
    if (host::SelectionActions::GetSelection().mKind == host::SelectionState::Kind::kText) {
        return std::string();
    }
    const std::vector<TF::Record*>& selected = placing.mRecords;
    // Several records go on only when HasLayoutFrameLayer answers kFalse for the document; a
    // single record is judged either way.
    if (selected.empty() ||
        (selected.size() > 1 && HasLayoutFrameLayer(nullptr, placing.mDocument) != kFalse)) {
        return std::string();
    }
    // A data field takes the field of its code (the field's name).
    std::set<std::string> codes;
    for (const TF::Record* record : selected) {
        for (const TF::FieldBase* node : record->getDescendants()) {
            // Only descendants that are TF::Field give codes, their step names.
            if (dynamic_cast<const TF::Field*>(node) != nullptr) {
                codes.insert(node->getStepName());
            }
        }
    }
    std::vector<VL::DataFieldElement> elements;
    placing.mSuite->GetSelectedDataFieldElements(elements);
    std::set<std::string> held;
    for (const VL::DataFieldElement& element : elements) {
        const std::string code = ConvertToUtf8String(PMString(element.GetCode()));
        // One matching code means placing binds something, so there is no warning.
        if (codes.count(code) != 0) {
            return std::string();
        }
        if (!code.empty()) {
            // Elements without a code are left out of the held codes.
            held.insert(code);
        }
    }
    const TF::Record& first = *selected.front();
    std::string text = "placing binds no field: ";
    // A single record is named by its path; several are told together.
    text +=
        selected.size() == 1 ? "the record " + first.getPathString() + " has" : "the records have";
    text += codes.empty()
                ? std::string(" no fields, and ")
                : std::string(codes.size() == 1 ? " the code " : " the codes ") + listCodes(codes) +
                      ", and no selected item holds a data field of any of them ";
    // With codes {A} and held {B}, the text reads "... the code A, and no selected item holds a
    // data field of any of them (the selection's data fields have the codes B)".
    text += held.empty() ? std::string("(the selection holds no data field)")
                         : "(the selection's data fields have the codes " + listCodes(held) + ")";
    return text + "; make the data fields first with insert-fields, bind or the frame "
                  "definitions, or select a range of text to insert its fields into (an empty "
                  "text frame whose frame definition deletes blank items is deleted)";
}

}  // namespace vlhost
