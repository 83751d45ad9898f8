#pragma once

#include "config/DataLoadFailure.h"

#include <string>

// Makes the bytes of a CSV data file (`path`, which failures name) UTF-8 text, in place:
// - a UTF-8 byte order mark at the start is skipped, and makes the text UTF-8 whatever
//   `encodingName` says (a warning in the trace log names the setting it overrules);
// - otherwise the text is decoded by `encodingName` (the name of "vlEncodeDef.conf"): a spelling
//   of UTF-8 (any case, with "-", "_" or nothing) keeps the bytes, which must be valid UTF-8;
//   the empty name means the host's platform encoding; any other name is converted from with
//   iconv, whose byte order mark (U+FEFF) is skipped too.
// Fails, with the failure filled in, for an encoding name iconv does not know (also written to
// the trace log) and for bytes that are not text of the encoding, naming the first such line.
[[nodiscard]] bool DecodeCsvText(std::string& text, const std::string& encodingName,
                                 const std::string& path, DataLoadFailure& failure);
