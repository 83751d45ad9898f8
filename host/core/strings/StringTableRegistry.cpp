/*
 * Holds the localisation strings as a map from locale to a map from key to text, with every entry
 * copied in. Lookups try the requested locale first and then English, so English answers any key
 * that the session locale lacks.
 */
#include "host/core/strings/StringTableRegistry.h"

#include <algorithm>

namespace host {

void StringTableRegistry::AddTable(const StringTable& table)
{
    for (const StringTableEntry& entry : table.mEntries) {
        AddEntry(table.mLocale, entry.mKey, entry.mText);
    }
}

void StringTableRegistry::AddEntry(std::string_view locale, std::string_view key,
                                   std::string_view text)
{
    // A later entry with the same locale and key replaces the earlier text. operator[] creates the
    // locale's map on first use.
    mTables[std::string(locale)][std::string(key)] = std::string(text);
}

const std::string* StringTableRegistry::findInLocale(std::string_view locale,
                                                     std::string_view key) const
{
    const auto table = mTables.find(std::string(locale));
    if (table == mTables.end()) {
        return nullptr;
    }
    const auto entry = table->second.find(std::string(key));
    return entry == table->second.end() ? nullptr : &entry->second;
}

const std::string* StringTableRegistry::FindText(std::string_view locale,
                                                 std::string_view key) const
{
    if (const std::string* text = findInLocale(locale, key)) {
        return text;
    }
    // Also reached when the locale is English itself, which then repeats the same lookup.
    return findInLocale(kEnglishLocale, key);
}

bool StringTableRegistry::HasLocale(std::string_view locale) const
{
    return mTables.count(std::string(locale)) != 0;
}

std::vector<std::string> StringTableRegistry::GetLocales() const
{
    std::vector<std::string> locales;
    for (const auto& table : mTables) {
        locales.push_back(table.first);
    }
    // Sorted here, so callers get alphabetical order whatever order the container keeps.
    std::sort(locales.begin(), locales.end());
    return locales;
}

}  // namespace host
