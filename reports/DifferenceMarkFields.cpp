#include "reports/DifferenceMarkFields.h"

#include "binding/elements/ElementFrames.h"
#include "binding/elements/ManagedDataFieldsUtils.h"
#include "binding/interfaces/DataFieldElement.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/RecordSort.h"
#include "dataengine/tf/TXPATH.h"
#include "host/core/strings/StringUtils.h"
#include "reports/DiffColorIndex.h"
#include "reports/DifferenceMarkSelection.h"

#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

// The data paths (UTF-8) the front document's elements are bound to: the texts its index finds
// elements by.
static std::unordered_set<std::string> boundDataPaths(const VL::ManagedDataFieldsUtils& document)
{
    std::unordered_set<std::string> paths;
    for (const VL::DataFieldElement& element : document.GetAllElements()) {
        std::string path = StringUtils::ConvertWideStringToUTF8(element.GetDataPath());
        if (!path.empty()) {
            paths.insert(std::move(path));
        }
    }
    return paths;
}

// The texts of the bound paths' ancestors (each bound path cut before each of its slashes past
// the leading "//"): a record whose path text is not among them has no bound field below it, as
// every path below a record starts with the record's path text and a slash.
static std::unordered_set<std::string>
boundAncestorPaths(const std::unordered_set<std::string>& bound)
{
    std::unordered_set<std::string> ancestors;
    for (const std::string& path : bound) {
        for (std::size_t slash = path.find('/', 2); slash != std::string::npos;
             slash = path.find('/', slash + 1)) {
            ancestors.insert(path.substr(0, slash));
        }
    }
    return ancestors;
}

// The text of a node's path with the record set's name as its root, into `text`. A field right
// below its record takes the record's path text and its own step (what FieldBase::getPath adds
// last), without the walk up and the path object that a full path takes; a deeper one takes its
// full path.
static void pathTextInSet(const TF::FieldBase& node, const TF::Record& record,
                          const std::string& recordPathText, const std::string& setName,
                          std::string& text)
{
    if (node.getParentField() == &record) {
        text.assign(recordPathText);
        text += '/';
        text += node.getStepText();
        return;
    }
    TF::TXPATH path = node.getPath();
    path.setRoot(setName);
    text = path.getText();
}

std::ostream& operator<<(std::ostream& out, const DifferenceMarkWalk& walk)
{
    return out << "walked " << walk.mRecordsWalked << " record(s), visited " << walk.mFieldsVisited
               << ", looked up " << walk.mFieldsLookedUp << ", drawn " << walk.mMarksDrawn;
}

DifferenceMarkWalk DrawFieldDifferenceMarks(const UIDRef& layer, IvlDataRecordSetContena& data,
                                            const TF::DataManager& manager, std::int32_t selection)
{
    DifferenceMarkWalk walk;
    VL::ManagedDataFieldsUtils document;
    const std::unordered_set<std::string> bound = boundDataPaths(document);
    if (bound.empty()) {
        return walk;
    }
    const std::unordered_set<std::string> boundAncestors = boundAncestorPaths(bound);
    // The marks change no story: each story's frames are read once for all its elements.
    VL::ElementFrameFinder frames;
    std::string text;
    for (const TF::RecordSet* recordSet : data.GetFormats()) {
        const std::string& setName = recordSet->getName();
        for (const TF::Record* record :
             manager.getRecords(setName, /*withManaged=*/true,
                                static_cast<std::int32_t>(kSortUnchanged), std::string())) {
            TF::TXPATH recordPath = record->getPath();
            recordPath.setRoot(setName);
            if (boundAncestors.count(recordPath.getText()) == 0) {
                continue;
            }
            ++walk.mRecordsWalked;
            (void)record->walkDescendants([&](TF::FieldBase& node) {
                if (dynamic_cast<const TF::Field*>(&node) == nullptr) {
                    return true;
                }
                ++walk.mFieldsVisited;
                pathTextInSet(node, *record, recordPath.getText(), setName, text);
                if (bound.count(text) == 0) {
                    return true;
                }
                ++walk.mFieldsLookedUp;
                const auto flags = static_cast<std::uint32_t>(
                    manager.getObjectState(&node, TF::kManagedRecordSetPrefix));
                if (!IsMarkedBySelection(flags, selection)) {
                    return true;
                }
                TF::TXPATH path = node.getPath();
                path.setRoot(setName);
                const int32 color = GetDiffColorIndex(flags);
                for (const VL::DataFieldElement& element : document.FindElementsByDataPath(path)) {
                    element.DrawDifferenceMark(layer, color, frames);
                    ++walk.mMarksDrawn;
                }
                return true;
            });
        }
    }
    return walk;
}
