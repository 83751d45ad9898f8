#pragma once

#include "host/core/strings/StringTable.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {

// The session's translations: per locale, localisation key to text. Fed with the host's tables
// and the plug-in's at registration; an entry added later for the same locale and key replaces
// the earlier one. Owned by the session's host::StringEnvironment.
//
// FindText looks in the asked locale's table first and then in the English one (kEnglishLocale),
// so a locale that lacks a key shows the English text; a key that no table has answers null.
class StringTableRegistry {
public:
    void AddTable(const StringTable& table);
    void AddEntry(std::string_view locale, std::string_view key, std::string_view text);

    const std::string* FindText(std::string_view locale, std::string_view key) const;
    bool HasLocale(std::string_view locale) const;
    // The locales that have at least one entry, sorted.
    std::vector<std::string> GetLocales() const;

private:
    using Table = std::unordered_map<std::string, std::string>;
    const std::string* findInLocale(std::string_view locale, std::string_view key) const;

    std::unordered_map<std::string, Table> mTables;
};

}  // namespace host
