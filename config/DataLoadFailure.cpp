/*
 * Builds, compares, names and prints the failures of a data load that the session keeps and the
 * trace log reports.
 */
#include "config/DataLoadFailure.h"

#include <ostream>
#include <utility>

std::string DataLoadFailure::describe() const
{
    std::string text = "\"" + file + "\": ";
    if (line > 0) {
        text += "line " + std::to_string(line) + ": ";
    }
    return text + reason + (earlierDataKept ? "; the data read before is kept" : "");
}

DataLoadFailure DataLoadFailure::make(DataLoadFailureKind kind, std::string file, std::int32_t line,
                                      std::string reason)
{
    DataLoadFailure failure;
    failure.kind = kind;
    failure.file = std::move(file);
    failure.line = line;
    failure.reason = std::move(reason);
    return failure;
}

// Every field counts, the kept-data flag too, so failures that differ only in earlierDataKept are
// unequal.
bool operator==(const DataLoadFailure& a, const DataLoadFailure& b)
{
    return a.kind == b.kind && a.file == b.file && a.line == b.line && a.reason == b.reason &&
           a.earlierDataKept == b.earlierDataKept;
}

const char* GetDataLoadFailureKindName(DataLoadFailureKind kind)
{
    switch (kind) {
    case DataLoadFailureKind::kNone:
        return "none";
    case DataLoadFailureKind::kFileMissing:
        return "file missing";
    case DataLoadFailureKind::kFileUnreadable:
        return "file not readable";
    case DataLoadFailureKind::kRejectedXml:
        return "rejected XML";
    case DataLoadFailureKind::kBadCsvLine:
        return "bad CSV line";
    case DataLoadFailureKind::kUnknownEncoding:
        return "unknown encoding";
    case DataLoadFailureKind::kConversionFailed:
        return "conversion failed";
    }
    // Reached only for a value outside the enumerators, e.g. cast from an integer, since each case
    // returns.
    return "";
}

std::ostream& operator<<(std::ostream& out, const DataLoadFailure& failure)
{
    out << GetDataLoadFailureKindName(failure.kind);
    // A kNone value prints just "none", even when file or reason are set.
    if (failure.isFailure()) {
        out << ": " << failure.describe();
    }
    return out;
}
