#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace TF {
class DataManager;
class Record;
}  // namespace TF

// The ignore-status text of a data tree (what TF::GetIgnoreDataVisitor collects over the data
// manager) kept record by record, so that after a change of a few records' marks the text is
// made again from those records alone instead of a walk over every node of the data. It keeps
// the records that carry a mark (their own or below them), in walk order: record sets in the
// manager's order, records in key order. It borrows the records: they are valid only while the
// tree's marks stay as they were when it was collected, apart from the records refreshed since
// (see TF::FieldBase::getMarksGeneration).
class IgnoreMarksByRecord {
public:
    // Walks the whole tree: every record's lines, none kept from before.
    void Collect(TF::DataManager& manager);
    // Reads the record's lines again (its marks changed); a record that gains its first mark
    // takes its place in walk order, one that lost its last leaves.
    void Refresh(const TF::DataManager& manager, TF::Record& record);
    // The text, as GetIgnoreDataVisitor::getIgnoreText gives it for the tree.
    std::string GetText() const;
    // How many records every IgnoreMarksByRecord of the process has read (a Collect reads every
    // record, a Refresh one), for tests and benchmarks.
    static std::size_t CountRecordsRead();

private:
    struct Lines {
        const TF::Record* mRecord = nullptr;
        std::string mIgnore;
        std::string mIgnorePaste;
    };

    static Lines ReadRecord(TF::Record& record);
    // The place of the record's lines among mLines in walk order.
    std::size_t PlaceOf(const TF::DataManager& manager, const TF::Record& record) const;

    std::vector<Lines> mLines;
};
