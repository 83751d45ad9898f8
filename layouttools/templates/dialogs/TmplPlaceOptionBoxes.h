#pragma once

#include "host/core/base/TypedID.h"
#include "layouttools/templates/TmplPlaceOptionFile.h"
#include "resources/VLID.h"

// The place option dialog's check boxes below "fit to frame", each with the place flag it sets:
// keep the proportions of every item, then of the three item kinds.
struct TmplPlaceOptionBox {
    WidgetID mWidget;
    int32 mFlag;
};
inline constexpr TmplPlaceOptionBox kTmplPlaceKeepBoxes[] = {
    {kVLTmplKeepProportionsBoxWidgetID, kTmplPlaceKeepProportions},
    {kVLTmplKeepTextFrameBoxWidgetID, kTmplPlaceKeepTextFrameProportions},
    {kVLTmplKeepSecondKindBoxWidgetID, kTmplPlaceKeepSecondKindProportions},
    {kVLTmplKeepThirdKindBoxWidgetID, kTmplPlaceKeepThirdKindProportions},
};
inline constexpr TmplPlaceOptionBox kTmplPlaceKindBoxes[] = {
    {kVLTmplKeepTextFrameBoxWidgetID, kTmplPlaceKeepTextFrameProportions},
    {kVLTmplKeepSecondKindBoxWidgetID, kTmplPlaceKeepSecondKindProportions},
    {kVLTmplKeepThirdKindBoxWidgetID, kTmplPlaceKeepThirdKindProportions},
};
