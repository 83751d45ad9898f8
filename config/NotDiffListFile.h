#pragma once

#include <map>
#include <string>
#include <vector>

// The not-difference list file: a text file, UTF-8, lines ending in a line feed. A line that
// begins with "#" opens a section; the ids listed under the exact header
// "## not-diff config file 1.0" are the not-difference fields, any other section's lines are
// skipped. Ids are taken as they stand (spaces included; an empty line is the empty id). The
// default list "notDiffFormat.cfg" in the plug-in resources folder and the user's ".ndc" files
// have this form. Stateless; every result is a new value.

// Field id to not-difference flag; absent and false mean the same.
using NotDiffMap = std::map<std::string, bool>;

inline constexpr const char* kNotDiffListHeader = "## not-diff config file 1.0";
inline constexpr const char* kDefaultNotDiffListName = "notDiffFormat.cfg";

struct NotDiffListRead {
    // Every id of the header's sections, flagged true.
    NotDiffMap map;
    // Empty when the file was read; else what is wrong, naming the file:
    // "\"<path>\": <reason>".
    std::string error;

    bool isRead() const { return error.empty(); }
};

// Reads a list file. A folder, device or fifo in its place is refused unread. A carriage return is
// no part of any line and a UTF-8 byte order mark at the start is skipped, so files written
// elsewhere read the same. A file that cannot be opened, or in which no line is the exact header,
// is refused with an error and an empty map: it is no list, and taking it for an empty one would
// clear every flag.
NotDiffListRead ReadNotDiffListFile(const std::string& path);

// Writes the header and one id per line, replacing the file through the host's whole-file
// writer. False when the file cannot be written: the file there before stays as it was and
// `error` names the file and the reason.
[[nodiscard]] bool WriteNotDiffListFile(const std::string& path,
                                        const std::vector<std::string>& ids, std::string& error);
