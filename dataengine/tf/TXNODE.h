#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace TF {

// One step of a node path: a name with an optional index, printed as "name" or "name[index]".
// The index is kept as text exactly as parsed (blanks included); its number is read on demand.
// The printed text is rebuilt after every change, so it always agrees with name and index.
class TXNODE {
public:
    TXNODE() = default;
    explicit TXNODE(const std::string& text);
    TXNODE(const TXNODE&) = default;
    TXNODE(TXNODE&&) = default;
    TXNODE& operator=(const TXNODE&) = default;
    TXNODE& operator=(TXNODE&&) = default;
    virtual ~TXNODE() = default;

    // Parses "name", "name[index]" ("name[index]rest" drops the rest); a "[" without a closing
    // "]" after it ends the name and gives no index.
    void setText(const std::string& text);
    void setName(const std::string& name);
    void setIndex(const std::string& index);
    void setIndexNumber(std::uint32_t index);

    // 0 without index; else the index read as a decimal number after leading blanks, up to the
    // first non-digit (0 when it starts with none; saturates at the largest uint32).
    std::uint32_t getIndexNumber() const;
    bool hasIndex() const { return !mIndex.empty(); }
    std::string toString() const { return mText; }

    const std::string& getText() const { return mText; }
    const std::string& getName() const { return mName; }
    const std::string& getIndex() const { return mIndex; }

    // Order of steps: by name byte-wise (a proper prefix first), then by index number.
    static bool less(const TXNODE& a, const TXNODE& b);
    // An index text read as getIndexNumber reads it.
    static std::uint32_t readIndexNumber(std::string_view index);

private:
    void rebuildText();

    std::string mText;
    std::string mName;
    std::string mIndex;
};

bool operator==(const TXNODE& a, const TXNODE& b);
bool operator!=(const TXNODE& a, const TXNODE& b);
std::ostream& operator<<(std::ostream& out, const TXNODE& node);

}  // namespace TF
