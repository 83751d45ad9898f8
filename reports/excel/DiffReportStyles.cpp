/*
 * Builds the report's borders from thin and dotted lines and maps a document-check flag word to a
 * fill. The dotted inner edges let a record pair's two rows read as one block.
 */
#include "reports/excel/DiffReportStyles.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DifferenceCheckProcess.h"
#include "dataengine/tf/DifferenceState.h"

BorderLineKind MakeThinBorderSide()
{
    return BorderLineKind::kThin;
}

BorderLineKind MakeDottedBorderSide()
{
    return BorderLineKind::kDotted;
}

CellBorder MakeThinBorder()
{
    const BorderLineKind thin = MakeThinBorderSide();
    return CellBorder{thin, thin, thin, thin};
}

CellBorder MakeDottedBottomBorder()
{
    CellBorder border = MakeThinBorder();
    border.bottom = MakeDottedBorderSide();
    return border;
}

CellBorder MakeDottedTopBorder()
{
    CellBorder border = MakeThinBorder();
    border.top = MakeDottedBorderSide();
    return border;
}

std::optional<RgbColor> GetDiffReportFillColor(std::uint32_t flags, bool excluded)
{
    if (excluded) {
        return kDiffReportExcludedFill;
    }
    // The checks run in priority order: excluded, then different, then the only-states. Thus flags
    // 10 (8 with 2) give blue, not red.
    if (TF::HasDiffFlag(flags, TF::kDiffDifferent)) {
        return kDiffReportDifferentFill;
    }
    const bool equal = TF::HasDiffFlag(flags, TF::kDiffEqual);
    if (!equal && TF::HasDiffFlag(flags, TF::kDiffDocumentOnly)) {
        return kDiffReportDocumentOnlyFill;
    }
    if (!equal && TF::HasDiffFlag(flags, TF::kNoDifferenceState)) {
        return kDiffReportDataOnlyFill;
    }
    // Example: flags 5 (1 with 4) skip the green branch because bit 1 is set, and end here as
    // blue.
    if (equal && TF::HasDiffFlag(flags, TF::kDiffDocumentOnly)) {
        return kDiffReportDifferentFill;
    }
    return std::nullopt;
}
