/*
 * Reads the common attributes of format entries and builds their paths. An id change is pushed
 * into the parent group's id index. A path is built by recursing up through format parents, and
 * the form above an entry is found by the same walk.
 */
#include "dataengine/tf/FormatBase.h"

#include "dataengine/tf/FormatInfo.h"
#include "dataengine/tf/FormatSet.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace TF {

// Leading blanks skipped, then decimal digits up to the first other character; saturates.
static std::uint32_t parseSequenceNumber(const std::string& text)
{
    // Text of blanks only gives npos here, so the loop does not run and the result is 0.
    std::size_t position = text.find_first_not_of(" \t\n\v\f\r");
    constexpr std::uint64_t kLargest = std::numeric_limits<std::uint32_t>::max();
    std::uint64_t number = 0;
    for (; position < text.size() && text[position] >= '0' && text[position] <= '9'; ++position) {
        // Clamping at each step keeps the value within 64 bits: "  12ab" gives 12, and
        // "4294967299" stops at 4294967295.
        number = std::min<std::uint64_t>(number * 10 + (text[position] - '0'), kLargest);
    }
    return static_cast<std::uint32_t>(number);
}

FormatBase::FormatBase(const std::string& tagName) : BaseDataObject(tagName)
{
    FormatBase::clear();
}

void FormatBase::clear()
{
    mSequenceNumber = 0;
    setId(std::string());
    mName.clear();
    mRepeatable = false;
}

void FormatBase::setId(const std::string& id)
{
    // Also keeps the constructor's clear from touching a parent, since a new entry's id is already
    // empty.
    if (id == mId) {
        return;
    }
    mId = id;
    // A group finds its children by id: an adopted entry's new id goes into its index.
    if (auto* group = dynamic_cast<FormatSet*>(getParent())) {
        group->reindexChildren();
    }
}

bool FormatBase::onSetAttribute(const std::string& name, const std::string& value)
{
    if (name == "seq") {
        mSequenceNumber = parseSequenceNumber(value);
    } else if (name == "id") {
        setId(value);
    } else if (name == "name") {
        mName = value;
    } else if (name == "repeatable") {
        std::string lower = value;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // "TRUE" sets the flag, while "false" leaves a flag set earlier as it is.
        if (lower == "true") {
            mRepeatable = true;
        }
    } else {
        return false;
    }
    return true;
}

const std::string& FormatBase::getId() const
{
    return mId;
}

std::string FormatBase::getPathString() const
{
    return getPath(true).getText();
}

TXPATH FormatBase::getPath(bool withRoot) const
{
    const auto* parent = dynamic_cast<const FormatBase*>(getParent());
    // Recursion stops at the first parent that is not a format entry; a form ends it too, through
    // its own getPath.
    if (parent == nullptr) {
        return TXPATH(TXNODE(mId));
    }
    TXPATH path = parent->getPath(withRoot);
    path.addNode(TXNODE(mId));
    return path;
}

const std::string& FormatBase::getName() const
{
    return mName;
}

FormatInfo* FormatBase::getFormatInfo() const
{
    const FormatBase* entry = this;
    while (entry != nullptr) {
        // The entry itself is checked first, so a form returns itself.
        if (const auto* form = dynamic_cast<const FormatInfo*>(entry)) {
            return const_cast<FormatInfo*>(form);
        }
        entry = dynamic_cast<const FormatBase*>(entry->getParent());
    }
    return nullptr;
}

}  // namespace TF
