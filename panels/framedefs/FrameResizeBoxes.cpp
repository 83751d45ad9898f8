/*
 * Maps the frame resize panel's check boxes to and from a resize word through one fixed table of
 * two groups. BuildWord reads the boxes into a word, ShowWord writes a word back to them without
 * notification, and ApplyEnablingRule sets which options can be used. BuildWord counts only
 * enabled boxes, so the enabling state decides what the word holds.
 */
#include "panels/framedefs/FrameResizeBoxes.h"

#include "bases/vlBaseWidgetObserver.h"
#include "binding/frames/FrameResizeHelpers.h"
#include "resources/VLID.h"

namespace {

// One group: its box and bit, and its options in the order the enabling rule walks them
// (option 3, 4, 1, 2); the options of the two groups at the same place are counterparts.
struct ResizeGroup {
    WidgetID mBox;
    int32 mBit;
    // mOptions[i] and mOptionBits[i] belong together, and index i names the same edge in both
    // groups; ApplyEnablingRule relies on that pairing.
    WidgetID mOptions[4];
    int32 mOptionBits[4];
};

constexpr int32 kGrowGroupBit = 0x1000;
constexpr int32 kShrinkGroupBit = 0x10000000;

// The growth group comes first, which gives its choices precedence in ApplyEnablingRule.
const ResizeGroup kGroups[2] = {
    {kVLResizeGroup1WidgetID,
     kGrowGroupBit,
     {kVLResizeGroup1Option3WidgetID, kVLResizeGroup1Option4WidgetID,
      kVLResizeGroup1Option1WidgetID, kVLResizeGroup1Option2WidgetID},
     {VL::kGrowUp, VL::kGrowDown, VL::kGrowLeft, VL::kGrowRight}},
    {kVLResizeGroup2WidgetID,
     kShrinkGroupBit,
     {kVLResizeGroup2Option3WidgetID, kVLResizeGroup2Option4WidgetID,
      kVLResizeGroup2Option1WidgetID, kVLResizeGroup2Option2WidgetID},
     {VL::kShrinkUp, VL::kShrinkDown, VL::kShrinkLeft, VL::kShrinkRight}},
};

bool counts(const IPMUnknown* owner, WidgetID box)
{
    // A box counts only when it is both selected and enabled, so a disabled box keeps its check
    // but adds no bits.
    return CvlBaseWidgetObserver::GetTriStateControlData(owner, box) ==
               ITriStateControlData::kSelected &&
           CvlBaseWidgetObserver::IsWidgetEnabled(owner, box) != kFalse;
}

void show(const IPMUnknown* owner, WidgetID box, bool selected)
{
    CvlBaseWidgetObserver::SetTriStateControlData(
        owner, box, selected ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected,
        /*invalidate=*/kTrue, /*notify=*/kFalse);
}

void enable(const IPMUnknown* owner, WidgetID box, bool enabled)
{
    CvlBaseWidgetObserver::EnableWidget(owner, box, enabled ? kTrue : kFalse);
}

}  // namespace

bool FrameResizeBoxes::IsResizeBox(WidgetID widget)
{
    for (const ResizeGroup& group : kGroups) {
        if (widget == group.mBox) {
            return true;
        }
        for (WidgetID option : group.mOptions) {
            if (widget == option) {
                return true;
            }
        }
    }
    return false;
}

int32 FrameResizeBoxes::BuildWord(const IPMUnknown* owner)
{
    int32 word = 0;
    for (const ResizeGroup& group : kGroups) {
        if (counts(owner, group.mBox)) {
            word |= group.mBit;
        }
        for (int i = 0; i < 4; ++i) {
            // An option's value carries its group's bit as well, so ORing it sets both.
            if (counts(owner, group.mOptions[i])) {
                word |= group.mOptionBits[i];
            }
        }
    }
    return word;
}

void FrameResizeBoxes::ShowWord(const IPMUnknown* owner, int32 word)
{
    for (const ResizeGroup& group : kGroups) {
        // Each of the ten boxes is written, so every box whose bits are not in the word ends
        // unselected.
        show(owner, group.mBox, VL::HasResizeFlag(word, group.mBit));
        for (int i = 0; i < 4; ++i) {
            show(owner, group.mOptions[i], VL::HasResizeFlag(word, group.mOptionBits[i]));
        }
    }
}

void FrameResizeBoxes::ApplyEnablingRule(const IPMUnknown* owner)
{
    bool on[2] = {false, false};
    for (int g = 0; g < 2; ++g) {
        // Each group's four options take the state of that group's box.
        on[g] = counts(owner, kGroups[g].mBox);
        for (WidgetID option : kGroups[g].mOptions) {
            enable(owner, option, on[g]);
        }
    }
    // If at most one group is on, the counterpart rule does not apply.
    if (!on[0] || !on[1]) {
        return;
    }
    // Group 0 goes first and disables group 1's counterparts. A counterpart disabled that way no
    // longer counts in group 1's pass, so group 0's option stays enabled. Example: with grow-up
    // and shrink-up both checked, grow-up stays enabled and shrink-up is disabled.
    for (int from = 0; from < 2; ++from) {
        const ResizeGroup& chosen = kGroups[from];
        const ResizeGroup& other = kGroups[1 - from];
        for (int i = 0; i < 4; ++i) {
            enable(owner, other.mOptions[i], !counts(owner, chosen.mOptions[i]));
        }
    }
}
