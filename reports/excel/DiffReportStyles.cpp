#include "reports/excel/DiffReportStyles.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DifferenceCheckProcess.h"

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

static bool hasFlag(std::uint32_t flags, std::int32_t flag)
{
    return (flags & static_cast<std::uint32_t>(flag)) != 0;
}

std::optional<RgbColor> GetDiffReportFillColor(std::uint32_t flags, bool excluded)
{
    if (excluded) {
        return kDiffReportExcludedFill;
    }
    if (hasFlag(flags, TF::kDiffDifferent)) {
        return kDiffReportDifferentFill;
    }
    const bool equal = hasFlag(flags, TF::kDiffEqual);
    if (!equal && hasFlag(flags, TF::kDiffDocumentOnly)) {
        return kDiffReportDocumentOnlyFill;
    }
    if (!equal && hasFlag(flags, TF::kNoDifferenceState)) {
        return kDiffReportDataOnlyFill;
    }
    if (equal && hasFlag(flags, TF::kDiffDocumentOnly)) {
        return kDiffReportDifferentFill;
    }
    return std::nullopt;
}
