#pragma once

#include "host/core/base/Types.h"

#include <optional>
#include <string>
#include <string_view>

namespace host {

// How number and measurement boxes show and read their numbers (see WidgetKind). Numbers are
// written in fixed notation with a '.' whatever the locale, never with an exponent.

// The shortest text that reads back to exactly `value` ("0.1", "12", "-3.25"); "-0" is "0".
// Empty for a value that is not finite.
std::string FormatNumber(PMReal value);

// `points` in the ruler unit, points: rounded to three decimals, without trailing zeros or a
// trailing '.' ("12", "12.5", "0.333"); a value that rounds to zero is "0". Empty for a value
// that is not finite.
std::string FormatMeasurement(PMReal points);

// The number of a text: optional spaces, an optional sign, digits with at most one '.', and
// optional spaces; nothing else. nullopt for anything else (empty, "1e3", "12pt", "inf").
std::optional<PMReal> ParseNumber(std::string_view text);

// As ParseNumber, and the unit "pt" may follow the number (with or without a space between).
std::optional<PMReal> ParseMeasurement(std::string_view text);

}  // namespace host
