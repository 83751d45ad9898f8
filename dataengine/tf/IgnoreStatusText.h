#pragma once

#include <sstream>
#include <string>

namespace TF {

class FieldBase;

// Section headers of the ignore-status text. The lines under each 2.0 header are the path
// texts of the items that carry that mark; every other section, the older "##IGNORE/1.0"
// included, is skipped when the text is read.
inline constexpr const char* kIgnoreHeader = "##IGNORE/2.0";
inline constexpr const char* kIgnorePasteHeader = "##IGNOREPASTE/2.0";

// The ignore-status text of a tree as it is written to a ".ign" file and kept in the document:
// the ignore header, the ignore-marked paths one per line, the ignore-paste header, the
// ignore-paste-marked paths one per line, every line ended by '\n'. Items are added in the
// caller's order; only their own marks count, and an item with both marks is listed twice.
class IgnoreStatusText {
public:
    // Lists the node's path under each mark the node itself carries; null adds nothing.
    void add(const FieldBase* node);
    bool isEmpty() const { return mIgnoreCount == 0 && mIgnorePasteCount == 0; }
    std::string getText() const;

    // The status file that belongs to a data file: the last path component's extension replaced
    // by ".ign", or ".ign" appended when that component has none. Dots in folder names are kept
    // ("/data/v1.2/marks" gives "/data/v1.2/marks.ign").
    static std::string makeFileName(const std::string& dataFilePath);

    // The status file a processor reads or writes: the path it is given, else its own path,
    // else the name derived from the data file; empty when there is none of the three.
    static std::string chooseFileName(const char* givenPath, const std::string& ownPath,
                                      const std::string& dataFilePath);

private:
    std::ostringstream mIgnoreList;
    std::ostringstream mIgnorePasteList;
    std::size_t mIgnoreCount = 0;
    std::size_t mIgnorePasteCount = 0;
};

}  // namespace TF
