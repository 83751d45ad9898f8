#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"

class UIDRef;

namespace InDesign {
class TextRange;
}

// Reading and lowering one real-valued text attribute of a frame's story, for overset
// resolution. The attribute is named by its class (0x1B03 point size, 0x1B15 and 0x1B06 the
// scales, 0x1B0B tracking, 0x1B1B leading, 0x1B1A auto-leading); every value, step and limit is
// in the attribute's stored unit (points, fractions, ems): the caller converts. The story range
// is the whole story but its end-of-story character, so a lowered value applies to the whole
// story: text of mixed sizes comes out in one size. Free functions; nothing is reported beyond
// the results.
namespace VL {

// Reads the attribute over the range: 0 with `value` written, 1 when nothing could be read (an
// invalid or empty range, a story without the report, a class without a value).
[[nodiscard]] bool16 GetRangeRealAttribute(const InDesign::TextRange& range, ClassID attributeClass,
                                           PMReal& value);

// The attribute's value over the frame's story (the value at the story's start when it is
// mixed); 0 when it cannot be read.
PMReal GetStoryRealAttribute(ClassID attributeClass, const UIDRef& frame);

// Lowers the attribute over the frame's story step by step while the frame is overset, never
// below the limit (within the tolerance), inside one abortable command sequence:
//   - 1 at once for a frame without a story; 0 and no change for a frame that fits;
//   - 1 without a command when the step is not above the tolerance (nothing would shrink);
//   - otherwise each pass applies value - step (at least the limit) to the story; the result
//     is the last apply command's code, 1 when no pass ran (the value already at the limit) or
//     when the value could not be had (the fall-back of the default form, below);
//   - the sequence is aborted (every pass undone) when the result is not 0, or, with
//     `rollback`, when the frame is still overset; otherwise it is ended (one undo step).
// The host's global error code is left clear: failure shows in the result only.
// The default form starts from `defaultValue` when the attribute cannot be read or is negative
// (auto leading), and its result starts as the read's flag (0 when the read succeeded).
[[nodiscard]] ErrorCode ShrinkTextAttributeWithDefault(ClassID attributeClass, const UIDRef& frame,
                                                       const PMReal& defaultValue,
                                                       const PMReal& step, const PMReal& limit,
                                                       const bool16& rollback);
[[nodiscard]] ErrorCode ShrinkTextAttribute(ClassID attributeClass, const UIDRef& frame,
                                            const PMReal& step, const PMReal& limit,
                                            const bool16& rollback);

// The fixed forms: point size (0x1B03), vertical scale (0x1B06), horizontal scale (0x1B15).
[[nodiscard]] ErrorCode ShrinkPointSize(const UIDRef& frame, const PMReal& step,
                                        const PMReal& limit, const bool16& rollback);
[[nodiscard]] ErrorCode ShrinkVerticalScale(const UIDRef& frame, const PMReal& step,
                                            const PMReal& limit, const bool16& rollback);
[[nodiscard]] ErrorCode ShrinkHorizontalScale(const UIDRef& frame, const PMReal& step,
                                              const PMReal& limit, const bool16& rollback);

}  // namespace VL
