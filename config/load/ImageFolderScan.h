#pragma once

#include <string>
#include <vector>

namespace TF {
class FieldBase;
}

// Where the document side looks for image files: the directory lists of image folders and the
// path forms the image folders come in.

// The folder itself first, then every directory below it at any depth, depth first with the
// names of each directory's subdirectories in byte order, each as the folder's text followed by
// "/" and the names on the way. Symbolic links are not followed and not listed. Read with the
// file system library, no program is run; a folder that is missing or no directory gives an
// empty list, and an unreadable subdirectory is listed without what lies below it.
std::vector<std::string> ScanImageFolders(const std::string& folder);

// Every ":" replaced by "/", then every "Macintosh HD" removed: "Macintosh HD:Users:u:Images"
// becomes "/Users/u/Images", "Data:Images" becomes "Data/Images".
std::string HFSPathToPOSIXPath(std::string text);

// The folder path of the nearest image folder set at or above the node (walking up through
// field sets); empty when there is none.
std::string GetFolderPathOf(const TF::FieldBase* node);

// Whether an image value names a file inside the folder it is looked for in: not empty, not
// absolute, and without a ".." step. Plain sub-paths ("img/a.jpg") are kept.
bool IsImageValueInsideFolder(const std::string& value);
