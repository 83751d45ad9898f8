#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"

class IPMUnknown;

// The ten check boxes of the frame resize panel and the resize word they stand for: per group
// a box that turns the group on (0x1000 for the growths, 0x10000000 for the shrinks) and four
// options, each the group's bit with one edge's (binding/frames/FrameResizeHelpers.h). The
// functions find the boxes below `owner` (the panel's observer) with the widget functions of
// CvlBaseWidgetObserver, so missing boxes count as unselected and are left alone.
namespace FrameResizeBoxes {

bool IsResizeBox(WidgetID widget);

// The OR of the bits of every box that is selected and enabled: a disabled box keeps its check
// but does not count.
int32 BuildWord(const IPMUnknown* owner);

// Sets the boxes from a word, without notification: a group box is selected when its group bit
// is set, an option when both its group bit and its own bits are.
void ShowWord(const IPMUnknown* owner, int32 word);

// Enables each group's options exactly while its box is selected and enabled. With both groups
// on, an option chosen in one group disables its counterpart in the other (the same edge): the
// first group's choices are applied first, then the second's, so when both counterparts are
// selected the first group's box stays enabled and the second's is disabled.
void ApplyEnablingRule(const IPMUnknown* owner);

}  // namespace FrameResizeBoxes
