#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One row of the CSV table (ReportCSV.h): its cells in column order.
using ReportRow = std::vector<std::string>;
// Takes one row; false, with its reason, ends the rows.
using ReportRowSink = std::function<bool(const ReportRow& row, std::string& reason)>;

// The attributes of one element of an XML report as a reader hands them: entities and character
// references decoded, only those written in the tag.
class ReportAttributes {
public:
    ReportAttributes() = default;
    virtual ~ReportAttributes() = default;
    ReportAttributes(const ReportAttributes&) = delete;
    ReportAttributes& operator=(const ReportAttributes&) = delete;

    // False when the element has no attribute of that name.
    virtual bool find(std::string_view name, std::string& value) const = 0;
    // The value; empty when there is none.
    std::string valueOf(std::string_view name) const;
};

// Which rows a pass over a report hands out: the header rows of the first format definition
// (the pass then ends), the record rows of every "sale-items" block (the columns known from a
// header pass before), or both in one pass, for a report whose format definition comes before
// its records (as the report's walk writes it).
enum class ReportRowPass { kHeader, kRecords, kHeaderThenRecords };

// Makes the CSV table's rows (ReportCSV.h says which) from the elements of a report as they
// start and end, in document order, and hands each row to the sink as soon as it is complete.
// Depth 1 is the root, which must be "edition"; below it the first "format-def" gives the
// header and every "sale-items" block the records. The column ids are those of the header, filled
// by the pass that reads it (borrowed).
class ReportRowBuilder {
public:
    ReportRowBuilder(ReportRowPass pass, const ReportRowSink& sink,
                     std::vector<std::string>& columnIds);

    // False when the pass is over: the header of a header pass is complete, or the sink refused
    // a row (then no row is handed out any more).
    bool start(std::string_view name, const ReportAttributes& attributes);
    bool end();

    bool isDone() const { return mDone; }
    bool hasSinkFailed() const { return mSinkFailed; }
    const std::string& sinkReason() const { return mSinkReason; }

private:
    enum class Block { kNone, kHeader, kRecords };

    Block blockOf(std::string_view name) const;
    void startInFormatDefinition(const ReportAttributes& attributes);
    void startInSaleItems(std::string_view name, const ReportAttributes& attributes);
    void hand(const ReportRow& row);
    bool goesOn() const { return !mDone && !mSinkFailed; }

    ReportRowPass mPass;
    const ReportRowSink& mSink;
    std::vector<std::string>& mColumnIds;
    std::unordered_map<std::string, std::vector<std::size_t>> mColumnsOfId;
    int mDepth = 0;
    bool mIsEdition = false;
    Block mBlock = Block::kNone;
    bool mHeaderRead = false;
    bool mInRow = false;
    bool mRecordHasProperty = false;
    bool mDone = false;
    bool mSinkFailed = false;
    std::string mSinkReason;
    ReportRow mRow;
};
