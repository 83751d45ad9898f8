/*
 * Saves the ignore-status marks of a tree: collectMarks hands each record of the non-custom record
 * sets, then each of its descendants, to an IgnoreStatusText. save picks the target file, returns
 * early when there are no marks and no status file was read, and otherwise replaces the file
 * through the borrowed writer. mLastError is cleared when each save starts and set on each failure
 * except the empty case.
 */
#include "dataengine/tf/SaveStatusFileProc.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/IgnoreStatusText.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/RecordSort.h"
#include "dataengine/util/TraceLog.h"

namespace TF {

static void collectMarks(const DocumentRoot& root, IgnoreStatusText& text)
{
    const DataEntry* entry = root.getDataEntry();
    if (entry == nullptr) {
        return;
    }
    for (const RecordSet* set : entry->getRecordSets(/*includeCustom=*/false)) {
        const std::string name = set->getName();
        // The set's records come as getRecords returns them with kSortUnchanged and an empty last
        // argument, managed ones left out.
        const auto records = root.getRecords(name, /*includeManaged=*/false, kSortUnchanged, "");
        for (const Record* record : records) {
            text.add(record);
            for (const FieldBase* node : record->getDescendants()) {
                text.add(node);
            }
        }
    }
}

std::int32_t SaveStatusFileProc::save(DocumentRoot* root, const char* path)
{
    mLastError.clear();
    if (root == nullptr) {
        mLastError = "no data to save";
        return kProcessFailed;
    }
    const std::string fileName =
        IgnoreStatusText::chooseFileName(path, mFilePath, root->getDataFilePath());
    if (fileName.empty()) {
        mLastError = "no file to save the ignore status to";
        return kProcessFailed;
    }
    (void)TraceLog::instance().write(kTraceLevelInfo, "STATUS_SAVE:%s", fileName.c_str());

    IgnoreStatusText text;
    collectMarks(*root, text);
    if (text.isEmpty() && !root->statusFileRead()) {
        return kProcessOk;
    }
    // Checked only after the empty case, so a processor without a writer still succeeds when there
    // is nothing to write.
    if (mWriter == nullptr) {
        mLastError = "cannot write \"" + fileName + "\": no file writer";
        return kProcessFailed;
    }
    if (!mWriter->replaceFile(fileName, text.getText(), mLastError)) {
        (void)TraceLog::instance().write(kTraceLevelError, "STATUS_SAVE: %s", mLastError.c_str());
        return kProcessFailed;
    }
    return kProcessOk;
}

}  // namespace TF
