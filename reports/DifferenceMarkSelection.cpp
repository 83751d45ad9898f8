/*
 * Decides from a field's flag word whether it counts as a difference, and whether a mark selection
 * covers it.
 */
#include "reports/DifferenceMarkSelection.h"

bool IsMarkedAsDifference(std::uint32_t flags)
{
    const auto has = [flags](std::uint32_t bit) { return (flags & bit) != 0; };
    return has(8) || (has(1) && has(4)) || (!has(1) && (has(2) || has(4)));
}

bool IsMarkedBySelection(std::uint32_t flags, std::int32_t selection)
{
    return IsMarkedAsDifference(flags) == (selection == kMarkDifferingFields);
}
