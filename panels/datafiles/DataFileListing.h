#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/files/IDFile.h"

#include <string>
#include <vector>

class IPMUnknown;
class PMString;

// Whether the data file list shows a folder entry of this name (UTF-8): it does not begin with
// ".", its first ".xml" (lower case) ends it, and it is not "format.xml". So neither CSV files
// nor "X.XML" nor "a.xml.bak" are listed.
bool IsListedDataFileName(const std::string& name);

// The listed files of the folder, in the order the file system gives them; none when the folder
// is not a directory.
std::vector<IDFile> ListDataFiles(const IDFile& folder);

// How a refilled file list selects when no entry has the name to select.
enum class MissingNameSelection {
    kFirstEntry,  // entry 0 (when there is one)
    kNothing,
};

// Refills the drop-down list `listID` below `owner` with the names of the folder's listed files
// (not translatable) and selects the first entry showing `selectName` (or as `missing` says),
// with invalidation and without notification. Answers the files, in list order; none (and the
// list untouched) when the widget has no list.
std::vector<IDFile> FillDataFileList(const IPMUnknown* owner, WidgetID listID, const IDFile& folder,
                                     const PMString& selectName, MissingNameSelection missing);
