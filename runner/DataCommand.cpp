#include "runner/DataCommand.h"

#include "config/DataFileLoad.h"
#include "config/FieldTagNames.h"
#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/FormatDef.h"
#include "dataengine/tf/FormatInfo.h"
#include "dataengine/tf/LoadFileXMLProc.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/RecordSort.h"
#include "dataengine/tf/SaleHeader.h"
#include "dataengine/tf/SaleInfo.h"
#include "runner/TraceWarnings.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace vlhost {

// Entry name of the runner's one loaded tree.
static constexpr const char* kEntryName = "vlhost";

// The text in double quotes, with quotes, backslashes and line breaks escaped so that every
// value stays on its line.
static std::string quoted(const std::string& text)
{
    std::string result = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            result += '\\';
            result += c;
        } else if (c == '\n') {
            result += "\\n";
        } else {
            result += c;
        }
    }
    return result + "\"";
}

// A text, or "-" when it is empty, so that empty columns stay visible.
static std::string orDash(const std::string& text)
{
    return text.empty() ? std::string("-") : text;
}

static void printEntry(const TF::DataEntry& entry, const std::string& path, std::ostream& out)
{
    out << "data file: " << path << '\n';
    out << "edition: version " << orDash(entry.getVersion()) << ", edition id "
        << orDash(entry.getEditionId()) << ", page id " << orDash(entry.getPageId()) << ", created "
        << orDash(entry.getCreateDate()) << ", updated " << orDash(entry.getUpdateDate()) << '\n';
}

static void printRecordSets(const std::vector<TF::RecordSet*>& sets, std::ostream& out)
{
    out << "record sets: " << sets.size() << '\n';
    for (const TF::RecordSet* set : sets) {
        const std::size_t count = set->getRecordCount();
        out << "  " << set->getName() << ": " << count << (count == 1 ? " record" : " records")
            << '\n';
    }
}

static void printFormats(const std::vector<TF::FormatBase*>& formats, int depth, std::ostream& out)
{
    for (const TF::FormatBase* format : formats) {
        out << std::string(static_cast<std::size_t>(2 * depth), ' ') << format->getSequenceNumber()
            << ' ' << format->getId() << ' ' << quoted(format->getName());
        const auto* set = dynamic_cast<const TF::FormatSet*>(format);
        if (set != nullptr) {
            out << " (set)";
        }
        if (format->isRepeatable()) {
            out << " (repeatable)";
        }
        if (const auto* field = dynamic_cast<const TF::Format*>(format)) {
            if (field->isImage()) {
                out << " (image)";
            }
        }
        out << '\n';
        if (set != nullptr) {
            printFormats(set->getFormats(), depth + 1, out);
        }
    }
}

static void printForms(const TF::FormatDef* formatDef, std::ostream& out)
{
    const std::vector<TF::FormatInfo*> forms =
        formatDef != nullptr ? formatDef->getFormatInfos() : std::vector<TF::FormatInfo*>();
    out << "forms: " << forms.size() << '\n';
    for (const TF::FormatInfo* form : forms) {
        out << "  " << form->getId() << ' ' << quoted(form->getName()) << '\n';
        printFormats(form->getFormats(), 2, out);
    }
}

// The path as a script takes it as one word: in double quotes (escaped as quoted() does) when
// it holds a blank, a tab, a quotation mark or "#", as it stands otherwise.
static std::string pathWord(const std::string& path)
{
    return path.find_first_of(" \t\"#") != std::string::npos ? quoted(path) : path;
}

// Each child's path is its set's path and its own step, so that printing stays linear in the
// size of the tree however deep it is. A field whose name makes no tag for its elements is
// marked with the tag it would make, so the column or property can be renamed before placing.
static void printFieldTree(const TF::FieldSet& set, const std::string& setPath, int depth,
                           std::ostream& out)
{
    const std::string indent(static_cast<std::size_t>(2 * depth), ' ');
    for (const TF::FieldBase* child : set.getChildrenInOrder()) {
        const std::string path = setPath + "/" + child->getNode().getText();
        out << indent << pathWord(path);
        if (const auto* field = dynamic_cast<const TF::Field*>(child)) {
            out << " = " << quoted(field->getValue());
            if (!field->getLabel().empty()) {
                out << " label " << quoted(field->getLabel());
            }
            if (!MakesFieldTag(field->getStepName())) {
                out << "  (no tag: " << quoted(FieldTagOf(field->getStepName()))
                    << " is no XML name; rename it, e.g. to "
                    << quoted(SuggestTaggableName(field->getStepName())) << ")";
            }
        }
        out << '\n';
        if (const auto* childSet = dynamic_cast<const TF::FieldSet*>(child)) {
            printFieldTree(*childSet, path, depth + 1, out);
        }
    }
}

static void printRecord(const TF::Record& record, bool withFields, std::ostream& out)
{
    out << "    " << record.getName() << "  " << quoted(record.getItemName()) << "  form "
        << orDash(record.getFormatRef()) << "  updated " << orDash(record.getLastDate()) << '\n';
    if (!withFields) {
        return;
    }
    if (!record.getDescription().empty()) {
        out << "      description: " << quoted(record.getDescription()) << '\n';
    }
    printFieldTree(record, record.getPathString(), 3, out);
}

static void printRecords(const TF::DataManager& manager, bool withFields, std::ostream& out)
{
    out << "records:\n";
    for (const TF::RecordSet* set : manager.getRecordSets(/*includeCustom=*/false)) {
        out << "  " << set->getName() << ":\n";
        const std::vector<TF::Record*> records =
            manager.getRecords(set->getName(), /*withManaged=*/false,
                               static_cast<std::int32_t>(kSortUnchanged), std::string());
        for (const TF::Record* record : records) {
            printRecord(*record, withFields, out);
        }
    }
    const TF::SaleHeader* header = manager.getSaleHeader();
    if (header == nullptr) {
        return;
    }
    out << "  sale header " << header->getName() << " (id " << orDash(header->getId()) << "):\n";
    for (const TF::SaleInfo* info : header->getSaleInfos()) {
        printRecord(*info, withFields, out);
    }
}

static int loadAndPrint(const std::string& path, bool withFields, std::ostream& out,
                        std::ostream& err)
{
    const std::filesystem::path file(path);
    const std::string folder =
        file.has_parent_path() ? file.parent_path().string() : std::string(".");

    TF::DataManager manager;
    manager.addLoadProcessor(std::make_unique<TF::LoadFileXMLProc>());
    const DataLoadFailure failure =
        LoadDataFileInto(manager, folder, file.filename().string(), kEntryName);
    if (failure.isFailure()) {
        err << "vlhost: cannot load " << failure.describe() << '\n';
        return 1;
    }
    const TF::DataEntry* entry = manager.getCurrentData()->getDataEntry();
    if (entry == nullptr) {
        err << "vlhost: \"" << path << "\" holds no edition\n";
        return 1;
    }
    printEntry(*entry, path, out);
    printRecordSets(manager.getRecordSets(/*includeCustom=*/false), out);
    printForms(manager.getFormatDef(), out);
    printRecords(manager, withFields, out);
    return 0;
}

int RunDataCommand(const std::string& path, bool withFields, std::ostream& out, std::ostream& err)
{
    // The trace log's warnings and errors as `run` prints them, on the error stream.
    const TraceWarnings trace(err);
    try {
        return loadAndPrint(path, withFields, out, err);
    } catch (const std::bad_alloc&) {
        // What the load held is freed by now: enough to say so.
        err << "vlhost: cannot load \"" << path << "\": out of memory\n";
        return 1;
    }
}

}  // namespace vlhost
