#include "config/EditionFormCheck.h"

#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/FormatInfo.h"
#include "dataengine/tf/FormatSet.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/util/MessageQuote.h"
#include "dataengine/util/TraceLog.h"

#include <cstddef>

// The records named one by one; a file of thousands of mistyped records is told in a few lines.
static constexpr std::size_t kNamedRecordLimit = 10;

// The first field or field set below `set` (a record or a field set) that `form` does not name,
// as its path below the record ("colour", "size/depth"); empty when the form names them all.
static std::string findUnnamedField(const TF::FieldSet& set, const TF::FormatSet& form,
                                    const std::string& prefix)
{
    for (const TF::FieldBase* child : set.getChildrenInOrder()) {
        const std::string& name = child->getStepName();
        const TF::FormatBase* entry = form.findFormat(name, /*recursive=*/false);
        if (entry == nullptr) {
            return prefix + name;
        }
        const auto* childSet = dynamic_cast<const TF::FieldSet*>(child);
        const auto* entrySet = dynamic_cast<const TF::FormatSet*>(entry);
        if (childSet != nullptr && entrySet != nullptr) {
            std::string inside = findUnnamedField(*childSet, *entrySet, prefix + name + "/");
            if (!inside.empty()) {
                return inside;
            }
        }
    }
    return std::string();
}

// What is wrong with the record against its form, or empty when nothing is.
static std::string findFormProblem(const TF::DataManager& manager, const TF::Record& record)
{
    const std::string& formId = record.getFormatRef();
    if (formId.empty()) {
        return std::string();
    }
    const TF::FormatInfo* form = manager.getFormatInfo(formId);
    if (form == nullptr) {
        return "its form " + QuoteForMessage(formId) +
               " (format-ref) is not in the file's format definition";
    }
    const std::string unnamed = findUnnamedField(record, *form, std::string());
    if (!unnamed.empty()) {
        return "its form " + QuoteForMessage(formId) + " does not name its property " +
               QuoteForMessage(unnamed);
    }
    return std::string();
}

void WarnOfRecordsOutsideTheirForms(const TF::DataManager& manager, const std::string& path)
{
    std::size_t count = 0;
    for (const TF::RecordSet* set : manager.getRecordSets(/*includeCustom=*/false)) {
        for (const TF::Record* record : set->getRecordsInArrivalOrder()) {
            const std::string problem = findFormProblem(manager, *record);
            if (problem.empty()) {
                continue;
            }
            if (++count <= kNamedRecordLimit) {
                (void)TraceLog::instance().write(
                    kTraceLevelWarn, "data: \"%s\": line %u: the record %s (%s) loads, but %s",
                    path.c_str(), static_cast<unsigned>(record->getSourceLine()),
                    NameForMessage(record->getPathString()).c_str(),
                    QuoteForMessage(record->getItemName()).c_str(), problem.c_str());
            }
        }
    }
    if (count > kNamedRecordLimit) {
        (void)TraceLog::instance().write(kTraceLevelWarn,
                                         "data: \"%s\": %zu more records lie outside their forms",
                                         path.c_str(), count - kNamedRecordLimit);
    }
}
