#pragma once

#include "config/RecordIgnoreLines.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace TF {
class DataManager;
class Record;
}  // namespace TF

// The ignore-status text of a data tree (what TF::GetIgnoreDataVisitor collects over the data
// manager) kept record by record, in walk order (see RecordIgnorePlace), so that a change of a
// few records' marks replaces those records' lines alone: K records changed cost K look-ups,
// not a walk over the data, and the text is made only when it is asked for. It holds copies of
// the lines, never the records, so it outlives the tree it was read from. Only records that
// carry a mark (their own or below them) are kept.
class IgnoreMarksByRecord {
public:
    // Every marked record's lines, in walk order: a walk over the whole tree.
    static std::vector<RecordIgnoreLines> ReadAll(TF::DataManager& manager);
    // The record's lines and place (both lines empty when it carries no mark); the record must
    // belong to one of the manager's record sets (a record of none is placed after them all).
    static RecordIgnoreLines ReadRecord(const TF::DataManager& manager, TF::Record& record);
    // The record at the place in the manager's current data, or null.
    static TF::Record* FindRecord(const TF::DataManager& manager, const RecordIgnorePlace& place);

    // Replaces the lines of each entry's record (an empty entry removes them), a later entry
    // for the same record winning, and answers the change that puts them back: the lines each
    // record had before (empty for a record that had none), in reverse order.
    std::vector<RecordIgnoreLines> Replace(const std::vector<RecordIgnoreLines>& changes);
    // Holds exactly the given records' lines.
    void Assign(const std::vector<RecordIgnoreLines>& all);
    void Clear() { mLines.clear(); }
    // The lines kept for the place, or empty ones.
    RecordIgnoreLines Find(const RecordIgnorePlace& place) const;
    std::size_t CountRecords() const { return mLines.size(); }
    bool operator==(const IgnoreMarksByRecord& other) const { return mLines == other.mLines; }

    // The text, as GetIgnoreDataVisitor::getIgnoreText gives it for the tree.
    std::string GetText() const;

    // How many records every reader of the process has read (ReadAll reads every record,
    // ReadRecord one), and how many records it went over to place the records it read, for
    // tests and benchmarks.
    static std::size_t CountRecordsRead();
    static std::size_t CountRecordsRanked();

private:
    struct Lines {
        std::string mIgnore;
        std::string mIgnorePaste;
        bool operator==(const Lines& other) const
        {
            return mIgnore == other.mIgnore && mIgnorePaste == other.mIgnorePaste;
        }
    };

    std::map<RecordIgnorePlace, Lines> mLines;
};
