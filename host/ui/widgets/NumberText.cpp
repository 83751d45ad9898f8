/*
 * Converts between numbers and the text of number and measurement boxes. The formatters write
 * fixed notation with std::to_chars and strip the sign from a negative zero. The parsers check the
 * characters by hand before std::from_chars reads the digits, and for measurements a trailing "pt"
 * is cut off first.
 */
#include "host/ui/widgets/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace host {

static constexpr std::size_t kNumberBufferSize = 400;  // fixed notation of the largest double
static constexpr int kMeasurementDecimals = 3;
static constexpr std::string_view kPointsUnit = "pt";

// Only the space character is trimmed; a tab or other whitespace stays and makes ParseNumber
// refuse the text.
static std::string_view trimSpaces(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// "-0" and "-0.0..." are zero without a sign.
static void dropNegativeZero(std::string& text)
{
    // This runs on the finished text. "-0.000" holds only '-', '0' and '.', so it loses its sign;
    // "-0.001" has a '1' and keeps it.
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
}

std::string FormatNumber(PMReal value)
{
    if (!std::isfinite(value)) {
        return std::string();
    }
    char buffer[kNumberBufferSize];
    // Without a precision, to_chars writes the shortest text that reads back to the value.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    dropNegativeZero(text);
    return text;
}

std::string FormatMeasurement(PMReal points)
{
    if (!std::isfinite(points)) {
        return std::string();
    }
    char buffer[kNumberBufferSize];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, points,
                                      std::chars_format::fixed, kMeasurementDecimals);
    std::string text(buffer, result.ptr);
    // Trailing zeros go after the three fixed decimals: 12.500 becomes "12.5", and 12.000 becomes
    // "12." and then "12" below. 0.0004 formats as "0.000" and ends as "0".
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    dropNegativeZero(text);
    return text;
}

std::optional<PMReal> ParseNumber(std::string_view text)
{
    text = trimSpaces(text);
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        digits.remove_prefix(1);
    }
    const std::size_t points =
        static_cast<std::size_t>(std::count(digits.begin(), digits.end(), '.'));
    // The sign is already stripped, so "-" leaves an empty text and "+." leaves ".", and both are
    // refused. "1e3" fails on the 'e' and "1.2.3" on its second '.'.
    if (digits.empty() || digits == "." || points > 1 ||
        digits.find_first_not_of("0123456789.") != std::string_view::npos) {
        return std::nullopt;
    }
    // from_chars takes no '+'; the sign is applied here.
    PMReal value = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                        std::chars_format::fixed);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) {
        return std::nullopt;
    }
    // `text` is not empty here, because `digits` was not, so front() reads either the sign or the
    // first digit.
    return text.front() == '-' ? -value : value;
}

std::optional<PMReal> ParseMeasurement(std::string_view text)
{
    text = trimSpaces(text);
    if (text.size() >= kPointsUnit.size() &&
        text.substr(text.size() - kPointsUnit.size()) == kPointsUnit) {
        // Both "12pt" and "12 pt" leave a number here. ParseNumber trims the space that "12 pt"
        // leaves before the unit.
        text.remove_suffix(kPointsUnit.size());
    }
    return ParseNumber(text);
}

}  // namespace host
