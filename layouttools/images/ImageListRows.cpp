/*
 * Derives row height, thumbnail visibility and the panel's height step from the list options.
 */
#include "layouttools/images/ImageListRows.h"

#include "layouttools/images/IImageListOptionData.h"

#include <algorithm>
#include <cmath>

PMReal ImageListRowHeight(const IImageListOptionData* options)
{
    if (options == nullptr || !options->GetShowThumbnails()) {
        return 16.0;
    }
    return options->GetThumbnailSize() + 4.0;
}

bool ImageListRowShowsThumbnail(PMReal rowHeight)
{
    // Heights of 16 or less, as with thumbnails off or a size of 12 or less, show none.
    return rowHeight > 16.00000001;
}

int32 ImageListPanelStep(const IImageListOptionData* options)
{
    if (options == nullptr || !options->GetShowThumbnails()) {
        return 20;
    }
    // A size of 60.7 gives a step of 64.
    const double step = std::trunc(static_cast<double>(options->GetThumbnailSize()) + 4.0);
    // Clamped before the conversion: a huge stored size must not overflow the integer.
    return static_cast<int32>(std::clamp(step, 1.0, 1.0e6));
}
