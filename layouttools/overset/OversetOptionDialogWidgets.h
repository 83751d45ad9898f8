#pragma once

#include "host/core/base/TypedID.h"
#include "resources/VLID.h"

// The overset option dialog's field groups: one per kind (kinds 1 and 2 share one), each with
// its limit and step boxes.
struct OversetKindGroup {
    WidgetID mGroup;
    WidgetID mLimit;
    WidgetID mStep;
};

inline constexpr int32 kOversetKindCount = 5;

inline constexpr OversetKindGroup kOversetKindGroups[kOversetKindCount] = {
    {kVLOverSetPointSizeGroupWidgetID, kVLOverSetPointSizeLimitWidgetID,
     kVLOverSetPointSizeStepWidgetID},
    {kVLOverSetScaleGroupWidgetID, kVLOverSetScaleLimitWidgetID, kVLOverSetScaleStepWidgetID},
    {kVLOverSetScaleGroupWidgetID, kVLOverSetScaleLimitWidgetID, kVLOverSetScaleStepWidgetID},
    {kVLOverSetLeadingGroupWidgetID, kVLOverSetLeadingLimitWidgetID, kVLOverSetLeadingStepWidgetID},
    {kVLOverSetTrackingGroupWidgetID, kVLOverSetTrackingLimitWidgetID,
     kVLOverSetTrackingStepWidgetID},
};

inline constexpr WidgetID kOversetFieldGroups[] = {
    kVLOverSetPointSizeGroupWidgetID, kVLOverSetScaleGroupWidgetID, kVLOverSetLeadingGroupWidgetID,
    kVLOverSetTrackingGroupWidgetID};

// The group of the kind; null for any other value (-1: no kind chosen).
inline const OversetKindGroup* FindOversetKindGroup(int32 kind)
{
    return kind >= 0 && kind < kOversetKindCount ? &kOversetKindGroups[kind] : nullptr;
}
