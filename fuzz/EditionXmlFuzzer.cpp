// Fuzz target "edition_xml": an edition data file, loaded as the runner and the session load it
// (the data manager with the XML data-file loader), then read through the data manager's
// look-ups the panels use: record lists in every order, each node's format and state, child
// indexes, the sale information and the ignore-status text. A file that does not load must
// leave the data manager without data.
#include "fuzz/FuzzSupport.h"

#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/FormatInfo.h"
#include "dataengine/tf/GetIgnoreDataVisitor.h"
#include "dataengine/tf/LoadFileXMLProc.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/RecordSort.h"
#include "dataengine/tf/SaleInfo.h"

#include <memory>
#include <string>
#include <vector>

static constexpr const char* kEntryName = "fuzz";
static constexpr const char* kLoadOption = "0";

// Field keys for the field-value sort: the record's first two children, the second descending.
static std::string makeSortKeys(const TF::Record& record)
{
    std::string keys;
    int taken = 0;
    for (const TF::FieldBase* child : record.getChildrenInOrder()) {
        keys += (taken == 0 ? "" : ",") + child->getName() + (taken == 1 ? "[DESC]" : "");
        if (++taken == 2) {
            break;
        }
    }
    return keys;
}

static void visitNodes(TF::DataManager& manager, const std::string& setName,
                       const TF::FieldSet& set)
{
    for (TF::FieldBase* child : set.getChildrenInOrder()) {
        (void)child->getPathString();
        (void)manager.getFormat(child);
        (void)manager.getObjectState(child, setName);
        (void)manager.getChildIndexes(setName, &set, child->getName());
        if (const auto* childSet = dynamic_cast<const TF::FieldSet*>(child)) {
            visitNodes(manager, setName, *childSet);
        }
    }
}

static void readThrough(TF::DataManager& manager)
{
    for (TF::RecordSet* set : manager.getRecordSets(/*includeCustom=*/true)) {
        const std::string& setName = set->getName();
        std::vector<TF::Record*> records =
            manager.getRecords(setName, /*withManaged=*/true,
                               static_cast<std::int32_t>(kSortUnchanged), std::string());
        const std::string keys = records.empty() ? std::string() : makeSortKeys(*records.front());
        for (const std::uint32_t mode :
             {kSortByFieldValues, kSortByItemId, kSortBySortIndex, kSortByLayoutIndex}) {
            (void)manager.getRecords(setName, /*withManaged=*/true, static_cast<std::int32_t>(mode),
                                     keys);
        }
        for (TF::Record* record : records) {
            (void)manager.findRecord(setName, record->getName(), /*withManaged=*/true);
            (void)manager.getFormatInfo(record->getFormatRef());
            TF::TXPATH path = record->getPath();
            (void)manager.getState(path, setName);
            visitNodes(manager, setName, *record);
        }
    }
    for (TF::SaleInfo* info : manager.getSaleInfos()) {
        visitNodes(manager, std::string(), *info);
    }
    (void)manager.getEntryText();
    TF::GetIgnoreDataVisitor visitor;
    (void)manager.accept(visitor);
    (void)visitor.getIgnoreText();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = vlfuzz::WriteScratchFile("edition.xml", data, size);
    TF::DataManager manager;
    manager.addLoadProcessor(std::make_unique<TF::LoadFileXMLProc>());
    if (!manager.execLoadProc(kEntryName, path, kLoadOption, /*keepOverrides=*/false)) {
        vlfuzz::Check(manager.getCurrentData() == nullptr && manager.getEntryNames().empty(),
                      "a refused edition file left data in the data manager");
        return 0;
    }
    readThrough(manager);
    return 0;
}
