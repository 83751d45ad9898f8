#pragma once

#include "host/core/base/Types.h"

namespace host {

// The largest number the host takes from a user, either way, whoever types it: a number box of
// a dialog (every NumberRange stays within it) and a word of a runner script alike. It lies far
// beyond any page or pasteboard, and is small enough that the sums and products of a few such
// numbers (a frame's far edge, a move from a far point, a grid's extent) stay finite, so that
// nothing made from what a user typed has an infinite bound.
constexpr PMReal kLargestNumber = 1e15;

}  // namespace host
