#include "reports/DiffColorIndex.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DifferenceCheckProcess.h"

static bool hasFlag(std::uint32_t flags, std::int32_t flag)
{
    return (flags & static_cast<std::uint32_t>(flag)) != 0;
}

std::int32_t GetDiffColorIndex(std::uint32_t flags)
{
    const bool equal = hasFlag(flags, TF::kDiffEqual);
    const bool documentOnly = hasFlag(flags, TF::kDiffDocumentOnly);
    if (hasFlag(flags, TF::kDiffDifferent) || (equal && documentOnly)) {
        return kDiffColorDifferent;
    }
    if (equal) {
        return kDiffColorEqual;
    }
    if (documentOnly) {
        return kDiffColorDocumentOnly;
    }
    if (hasFlag(flags, TF::kNoDifferenceState)) {
        return kDiffColorDataOnly;
    }
    return kDiffColorEqual;
}
