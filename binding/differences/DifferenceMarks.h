#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/core/geometry/PMRect.h"

// Difference marks: after a difference check, a coloured rectangle over every managed data
// field's frame or over each line of its text, on a layer of its own, in the swatch of the
// field's state. The swatches are made in the front document on first use and found by name
// afterwards (an existing swatch of that name keeps its colour).

// The mark state codes and their swatches.
constexpr int32 kDiffMarkEqual = 0;         // "VERSOLIN_DIFFMARK_EQUAL"
constexpr int32 kDiffMarkDataOnly = 1;      // "VERSOLIN_DIFFMARK_DATAONLY"
constexpr int32 kDiffMarkDocumentOnly = 2;  // "VERSOLIN_DIFFMARK_DOCUMENTONLY"
constexpr int32 kDiffMarkDifferent = 3;     // "VERSOLIN_DIFFMARK_DIFF"

// The localisation key of the marker layer's name.
inline constexpr const char* kVLMarkerLayerNameKey = "0x3b7c00kVLMarkerLayerNameKey";

// Draws one mark: a new rectangle with `rect` (pasteboard coordinates) on the spread that holds
// `item`, on that spread's layer of `markerLayer`, with stroke weight 1, filled and stroked in
// the state's swatch at 50 % opacity, in one command sequence. kFailure without drawing for a
// state outside 0..3 or an item without spread. When one of its commands fails with kFailure,
// the global error code is set and the sequence is undone whole; any other failure is answered
// with what was made kept.
[[nodiscard]] ErrorCode DrawDifferenceMarkRect(const UIDRef& markerLayer, const UIDRef& item,
                                               const PMRect& rect, int32 state);

// The mark state of a managed element's difference flag word (DifferenceState.h): different
// when it holds equal or different together with document only or different; otherwise equal
// for equal alone, document only, data only, else equal.
int32 DiffMarkStateOf(std::int32_t flags);
