/*
 * Implements the two byte-wise, case-sensitive text filters declared in the header.
 */
#include "layouttools/images/ImageListFilter.h"

#include "dataengine/util/StringUtils.h"

bool SearchTextAccepts(const std::string& searchText, const std::string& path)
{
    for (const std::string& word : SplitString(searchText, " ")) {
        if (word.empty()) {
            continue;
        }
        const bool excludes = word[0] == '-';
        const bool found = path.find(excludes ? word.substr(1) : word) != std::string::npos;
        // One test serves both kinds of word: an exclusion fails when found, an inclusion when
        // missing; "img -old" on "a/img_old.eps" fails at "-old".
        if (excludes == found) {
            return false;
        }
    }
    return true;
}

bool FileNameBeginsWith(const std::string& path, const std::string& prefix)
{
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.compare(0, prefix.size(), prefix) == 0;
}
