/*
 * Checks host::StringTableRegistry lookups: a key is looked up in the requested locale's tables,
 * then in the English ones. FindText returns null when neither has it. Tables for one locale are
 * merged in the order they are added, and a later entry for the same key replaces an earlier one.
 */
#include "host/core/strings/StringTableRegistry.h"

#include <gtest/gtest.h>

namespace {

constexpr StringTableEntry kHostEnglish[] = {{"kOKKey", "OK"}, {"kCancelKey", "Cancel"}};
constexpr StringTableEntry kPluginEnglish[] = {{"kOKKey", "Okay"}, {"kVLAboutKey", "About"}};
constexpr StringTableEntry kPluginGerman[] = {{"kVLAboutKey", "\xC3\x9C"
                                                              "ber"}};

TEST(StringTableRegistry, FindsTextInTheLocaleThenInEnglish)
{
    host::StringTableRegistry registry;
    // Both English tables are added before the German one; kOKKey is in both, and the second
    // table's text wins.
    registry.AddTable({kEnglishLocale, kHostEnglish});
    registry.AddTable({kEnglishLocale, kPluginEnglish});
    registry.AddTable({"de_DE", kPluginGerman});

    struct Case {
        const char* name;
        const char* locale;
        const char* key;
        const char* expected;  // null: no text
    };
    const Case cases[] = {
        {"a later table replaces an entry", kEnglishLocale, "kOKKey", "Okay"},
        {"an entry only in the first table stays", kEnglishLocale, "kCancelKey", "Cancel"},
        {"the locale's own entry", "de_DE", "kVLAboutKey",
         "\xC3\x9C"
         "ber"},
        {"English for what the locale lacks", "de_DE", "kCancelKey", "Cancel"},
        {"a key no table has", "de_DE", "kMissingKey", nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string* text = registry.FindText(row.locale, row.key);
        if (row.expected == nullptr) {
            EXPECT_EQ(text, nullptr);
        } else {
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(*text, row.expected);
        }
    }
    EXPECT_TRUE(registry.HasLocale("de_DE"));
    EXPECT_FALSE(registry.HasLocale("ja_JP"));
    // GetLocales lists each locale once even though English has two tables, and not in the order
    // added: de_DE comes first although English was registered first.
    EXPECT_EQ(registry.GetLocales(), (std::vector<std::string>{"de_DE", kEnglishLocale}));
}

}  // namespace
