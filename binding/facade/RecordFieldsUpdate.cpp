#include "binding/facade/RecordFieldsUpdate.h"

#include "binding/elements/ManagedDataFieldsUtils.h"
#include "binding/interfaces/DataFieldElement.h"
#include "binding/interfaces/IvlFacade.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Record.h"
#include "host/core/base/Types.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

bool PathEndsInStepOf(const std::string& path, const TF::FieldBase& field)
{
    std::string_view rest(path);
    if (field.hasIndex()) {
        const std::string& index = field.getIndexText();
        // "[" + index + "]" at the end.
        if (rest.size() < index.size() + 2 || rest.back() != ']') {
            return false;
        }
        rest.remove_suffix(1);
        if (rest.substr(rest.size() - index.size()) != index) {
            return false;
        }
        rest.remove_suffix(index.size());
        if (rest.back() != '[') {
            return false;
        }
        rest.remove_suffix(1);
    }
    const std::string& name = field.getStepName();
    if (rest.size() < name.size() || rest.substr(rest.size() - name.size()) != name) {
        return false;
    }
    rest.remove_suffix(name.size());
    return rest.empty() || rest.back() == '/';
}

void UpdateRecordFields(const TF::Record& record, VL::ManagedDataFieldsUtils& document,
                        IvlFacade& facade)
{
    using ElementsWithPaths = std::vector<std::pair<VL::DataFieldElement, std::string>>;
    ElementsWithPaths elements = document.FindElementsWithDataPathsByRecordKey(record);
    uint64 generation = document.GetElementsGeneration();
    for (TF::FieldBase* node : record.getDescendants()) {
        if (elements.empty()) {
            return;
        }
        auto* field = dynamic_cast<TF::Field*>(node);
        if (field == nullptr) {
            continue;
        }
        // The elements bound to the field's path as they are before its writes, as a look-up
        // by path would find them.
        std::vector<VL::DataFieldElement> bound;
        std::string path;
        for (const auto& [element, elementPath] : elements) {
            if (!PathEndsInStepOf(elementPath, *field)) {
                continue;
            }
            if (path.empty()) {
                path = field->getPathString();
            }
            if (elementPath == path) {
                bound.push_back(element);
            }
        }
        if (bound.empty()) {
            continue;
        }
        for (const VL::DataFieldElement& element : bound) {
            (void)facade.WriteFieldValue(element.GetXMLReference(), field);
        }
        // A write that rebinds an element (an image field binds its frame to its source
        // field) changes what the next fields find: the record's elements are asked for again.
        const uint64 now = document.GetElementsGeneration();
        if (now != generation) {
            elements = document.FindElementsWithDataPathsByRecordKey(record);
            generation = now;
        }
    }
}
