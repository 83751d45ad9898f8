#pragma once

#include "host/core/strings/PMString.h"
#include "host/core/strings/WideString.h"

#include <string>

// Crossing between the data engine's UTF-8 texts (std::string) and the host's strings. Every
// PMString made here from UTF-8 is not translatable, so the host shows it as it is and never
// takes it for a localisation key. Invalid UTF-8 decodes as StringUtils decodes it (U+FFFD);
// nothing is reported. Stateless.

std::string ConvertToUtf8String(const PMString& text);

// Empties `out`, then gives it the UTF-8 text.
void CopyToUtf8String(const PMString& text, std::string& out);

PMString ConvertToPMString(const std::string& utf8);
// The same for a text the caller is done with: well-formed UTF-8 moves into the string.
PMString ConvertToPMString(std::string&& utf8);

// The text of a localisation key, translated now and marked not translatable (a title shown as
// it is, never taken for a key again).
PMString TranslatedTitle(const char* key);

// The text rebuilt through a PMString. The further texts are taken for the callers' sake and not
// used: both functions answer the same.
WideString RebuildWideString(const WideString& text, const std::string& unused);
WideString RebuildWideStringWithOption(const WideString& text, const std::string& unused1,
                                       const std::string& unused2);
