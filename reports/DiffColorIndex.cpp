/*
 * Maps a document-check flag word to one of four colour indexes, checking bit 8 and the
 * equal-with-document-only pair first.
 */
#include "reports/DiffColorIndex.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DifferenceCheckProcess.h"
#include "dataengine/tf/DifferenceState.h"

std::int32_t GetDiffColorIndex(std::uint32_t flags)
{
    const bool equal = TF::HasDiffFlag(flags, TF::kDiffEqual);
    const bool documentOnly = TF::HasDiffFlag(flags, TF::kDiffDocumentOnly);
    // Equal together with document only counts as different: flags 5 (1|4) give 3.
    if (TF::HasDiffFlag(flags, TF::kDiffDifferent) || (equal && documentOnly)) {
        return kDiffColorDifferent;
    }
    if (equal) {
        return kDiffColorEqual;
    }
    if (documentOnly) {
        return kDiffColorDocumentOnly;
    }
    if (TF::HasDiffFlag(flags, TF::kNoDifferenceState)) {
        return kDiffColorDataOnly;
    }
    // A word with none of these bits falls back to equal.
    return kDiffColorEqual;
}
