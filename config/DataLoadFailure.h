#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

// Why the session's last data load failed, so that panels can tell the user. A value type; the
// default value is "no failure". The session data keeps the failure of its last load and clears
// it when a load succeeds or when the data folder or file changes.
enum class DataLoadFailureKind {
    kNone,
    kFileMissing,       // the data file (or the converted file) is not there, or no regular file
    kRejectedXml,       // the edition file is not well-formed or an element refused a child
    kBadCsvLine,        // a line of the CSV file cannot be converted
    kUnknownEncoding,   // "vlEncodeDef.conf" names an encoding that cannot be converted from
    kConversionFailed,  // the temporary folder or the converted file cannot be made
    kFileUnreadable,    // the data file is there but cannot be read (the system's reason)
};

struct DataLoadFailure {
    DataLoadFailureKind kind = DataLoadFailureKind::kNone;
    std::string file;       // the file concerned (UTF-8 path)
    std::int32_t line = 0;  // its line (1 for the first), 0 when no line is concerned
    std::string reason;     // what is wrong, without file and line
    // The file was read again after it changed, and the data read from it before stays the
    // session's data.
    bool earlierDataKept = false;

    bool isFailure() const { return kind != DataLoadFailureKind::kNone; }
    // "\"<file>\": line <line>: <reason>", the line part only when a line is concerned, then
    // "; the data read before is kept" when it is.
    std::string describe() const;

    static DataLoadFailure make(DataLoadFailureKind kind, std::string file, std::int32_t line,
                                std::string reason);
};

bool operator==(const DataLoadFailure& a, const DataLoadFailure& b);
inline bool operator!=(const DataLoadFailure& a, const DataLoadFailure& b)
{
    return !(a == b);
}

// The kind's name ("file missing", "rejected XML", ...).
const char* GetDataLoadFailureKindName(DataLoadFailureKind kind);

// Prints the kind's name and describe(), so that a failing test shows them.
std::ostream& operator<<(std::ostream& out, const DataLoadFailure& failure);
