/*
 * Keeps a path step as name and index text, with rebuildText run after each setter so mText always
 * reads name or name[index]. setText splits at the first bracket. readIndexNumber reads the index
 * as a saturating decimal, used by getIndexNumber and by less. Equality compares the index text,
 * so "a[1]" and "a[01]" differ while less treats them as equal.
 */
#include "dataengine/tf/TXNODE.h"

#include <limits>

namespace TF {

TXNODE::TXNODE(const std::string& text)
{
    setText(text);
}

void TXNODE::setText(const std::string& text)
{
    mName.clear();
    mIndex.clear();
    const std::size_t open = text.find('[');
    if (open == std::string::npos) {
        mName = text;
    } else {
        mName = text.substr(0, open);
        const std::size_t close = text.find(']', open + 1);
        if (close != std::string::npos) {
            // For "ab[7]x", open is 2 and close 4, so the index is text.substr(3, 1), "7", and "x"
            // is dropped.
            mIndex = text.substr(open + 1, close - open - 1);
        }
    }
    rebuildText();
}

void TXNODE::setName(const std::string& name)
{
    mName = name;
    rebuildText();
}

void TXNODE::setIndex(const std::string& index)
{
    mIndex = index;
    rebuildText();
}

void TXNODE::setIndexNumber(std::uint32_t index)
{
    setIndex(std::to_string(index));
}

std::uint32_t TXNODE::getIndexNumber() const
{
    return readIndexNumber(mIndex);
}

std::uint32_t TXNODE::readIndexNumber(std::string_view index)
{
    std::size_t position = index.find_first_not_of(" \t\n\v\f\r");
    if (position == std::string_view::npos) {
        return 0;
    }
    constexpr std::uint64_t kLargest = std::numeric_limits<std::uint32_t>::max();
    std::uint64_t number = 0;
    for (; position < index.size(); ++position) {
        const char c = index[position];
        if (c < '0' || c > '9') {
            break;
        }
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
        // Kept in 64 bits: a value at most the uint32 largest, times ten plus nine, cannot
        // overflow before this check.
        if (number > kLargest) {
            return static_cast<std::uint32_t>(kLargest);
        }
    }
    return static_cast<std::uint32_t>(number);
}

bool TXNODE::less(const TXNODE& a, const TXNODE& b)
{
    const int byName = a.mName.compare(b.mName);
    if (byName != 0) {
        return byName < 0;
    }
    return a.getIndexNumber() < b.getIndexNumber();
}

void TXNODE::rebuildText()
{
    mText = mName;
    if (!mIndex.empty()) {
        mText += '[';
        mText += mIndex;
        mText += ']';
    }
}

bool operator==(const TXNODE& a, const TXNODE& b)
{
    return a.getName() == b.getName() && a.getIndex() == b.getIndex();
}

bool operator!=(const TXNODE& a, const TXNODE& b)
{
    return !(a == b);
}

std::ostream& operator<<(std::ostream& out, const TXNODE& node)
{
    return out << node.getText();
}

}  // namespace TF
