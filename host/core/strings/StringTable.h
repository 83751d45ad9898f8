#pragma once

#include "host/core/base/TableRef.h"

// One localisation key and its text in one locale, both UTF-8.
struct StringTableEntry {
    const char* mKey;
    const char* mText;
};

// The strings of one locale, as plain data: resource tables (the host's and the plug-in's) are
// constexpr arrays of these, handed to the session's host::StringTableRegistry at registration:
//     constexpr StringTableEntry kEnglishStrings[] = {{"kVLAboutKey", "About Versolin"}};
//     constexpr StringTable kStringTables[] = {{kEnglishLocale, kEnglishStrings}};
struct StringTable {
    const char* mLocale;
    TableRef<StringTableEntry> mEntries;
};

// The default locale: its table answers every key that the session locale's table lacks.
constexpr const char* kEnglishLocale = "en_US";
