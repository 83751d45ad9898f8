#pragma once

#include "host/core/base/Types.h"

class PMString;

// The host's filter of characters in a text (the filter operation of the host's string
// utilities), stateless. The special whitespace characters are the C0 controls, U+2028, U+2029
// and U+FEFF; ordinary and no-break spaces are none of them.
namespace StringFilter {

constexpr int32 kFilterSpecialWhitespace = 1;

// Removes the characters that the filters name from the text; the translatable flag stays. Text
// that is not UTF-8 decodes as StringUtils decodes it (U+FFFD) first.
void FilterString(PMString& text, int32 filters);

}  // namespace StringFilter
