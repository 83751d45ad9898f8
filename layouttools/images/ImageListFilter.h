#pragma once

#include <string>

// The image list's text filters, on UTF-8 texts, case-sensitive.

// Whether the search text lets the path through: the text is split at single blanks; a word
// beginning with "-" rejects a path that contains the rest of the word (so "-" alone rejects
// every path), any other non-empty word must occur in the path, and empty words (two blanks in
// a row) add nothing.
bool SearchTextAccepts(const std::string& searchText, const std::string& path);

// Whether the path's file name (the part after its last "/") begins with the prefix; an empty
// prefix accepts every path.
bool FileNameBeginsWith(const std::string& path, const std::string& prefix);
