/*
 * Checks PMString translation against string tables registered in a host::StringEnvironment, and
 * its text handling: wide-string conversion, appending, lower-casing, ordering and stream round
 * trips. Each translation row builds a new environment for its locale and adds both tables. It
 * then checks that GetTranslatedString, Translate and the two constructor modes all agree. The
 * rows pin down the lookup order: the session locale's table, then the English table, then the key
 * itself. Tests that need no translation run with no environment, which is also the case where a
 * key is shown unchanged.
 */
#include "host/core/strings/PMString.h"

#include "host/core/streams/MemoryStream.h"
#include "host/core/strings/StringEnvironment.h"
#include "host/core/strings/StringUtils.h"
#include "host/core/strings/WideString.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The English table holds every key the rows look up, including one the Japanese table lacks, so
// the fallback to English can be observed.
constexpr StringTableEntry kEnglish[] = {
    {"kVLAboutKey", "About Versolin"},
    {"kVLOnlyEnglishKey", "Only in English"},
};
constexpr StringTableEntry kJapanese[] = {
    {"kVLAboutKey", "\xE3\x83\x90\xE3\x83\xBC\xE3\x82\xB8\xE3\x83\xA7\xE3\x83\xB3"},
};
// Tables are tied to locales by name; fr_FR has none, so it exercises a locale with no table.
constexpr StringTable kTables[] = {{kEnglishLocale, kEnglish}, {"ja_JP", kJapanese}};

TEST(PMString, ShowsTheTranslationOfAKeyForTheSessionLocale)
{
    struct Case {
        const char* name;
        const char* locale;
        const char* key;
        const char* shown;
    };
    // The last two rows show that a key found nowhere comes back unchanged and that a locale
    // without a table reads English.
    const Case cases[] = {
        {"English entry", kEnglishLocale, "kVLAboutKey", "About Versolin"},
        {"Japanese entry", "ja_JP", "kVLAboutKey",
         "\xE3\x83\x90\xE3\x83\xBC\xE3\x82\xB8\xE3\x83\xA7\xE3\x83\xB3"},
        {"Japanese lacks it: English", "ja_JP", "kVLOnlyEnglishKey", "Only in English"},
        {"no table has it: the key", kEnglishLocale, "kVLMissingKey", "kVLMissingKey"},
        {"locale without a table: English", "fr_FR", "kVLAboutKey", "About Versolin"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Created inside the loop so each row gets a fresh table set and its own locale; it stays
        // active until the iteration ends.
        host::StringEnvironment environment(row.locale);
        for (const StringTable& table : kTables) {
            environment.GetStringTables().AddTable(table);
        }
        const PMString key(row.key);
        // A PMString built from a plain C string is translatable by default, and every later check
        // in the row depends on that.
        ASSERT_TRUE(key.IsTranslatable());
        EXPECT_EQ(key.GetTranslatedString().GetUTF8String(), row.shown);
        // The translated copy is no longer translatable, so translating it again cannot look its
        // text up as a key.
        EXPECT_FALSE(key.GetTranslatedString().IsTranslatable());

        PMString translated(row.key);
        translated.Translate();
        EXPECT_EQ(translated.GetUTF8String(), row.shown);
        EXPECT_FALSE(translated.IsTranslatable());

        EXPECT_EQ(PMString(row.key, PMString::kTranslateDuringCall).GetUTF8String(), row.shown);
        // kDontTranslateDuringCall keeps the key text even while a table that has the key is
        // active.
        EXPECT_EQ(PMString(row.key, PMString::kDontTranslateDuringCall).GetUTF8String(), row.key);
    }
}

TEST(PMString, ShowsTextThatIsNotTranslatableUnchanged)
{
    host::StringEnvironment environment;
    environment.GetStringTables().AddTable(kTables[0]);
    PMString data("kVLAboutKey");
    // Clearing the flag makes both GetTranslatedString and Translate leave the text alone, even
    // though the active English table has this exact key.
    data.SetTranslatable(false);
    EXPECT_EQ(data.GetTranslatedString().GetUTF8String(), "kVLAboutKey");
    data.Translate();
    EXPECT_EQ(data.GetUTF8String(), "kVLAboutKey");
}

TEST(PMString, ShowsTheKeyWithoutARunningHost)
{
    // Precondition: no earlier test may leave an environment active, or the lookup could find a
    // table.
    ASSERT_EQ(host::StringEnvironment::FindActive(), nullptr);
    EXPECT_EQ(PMString("kVLAboutKey").GetTranslatedString().GetUTF8String(), "kVLAboutKey");
}

TEST(PMString, TranslatesOnlyOnce)
{
    host::StringEnvironment environment;
    // Chained entries, a to b and b to c: if the second Translate looked b up again, the result
    // would be c instead of b.
    environment.GetStringTables().AddEntry(kEnglishLocale, "a", "b");
    environment.GetStringTables().AddEntry(kEnglishLocale, "b", "c");
    PMString text("a");
    text.Translate();
    text.Translate();
    EXPECT_EQ(text.GetUTF8String(), "b");
}

TEST(PMString, ConvertsToAndFromWideStrings)
{
    // Three three-byte sequences and one four-byte sequence: 13 bytes but 4 code points, so
    // CharCount and ByteCount differ.
    const char* japanese = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xF0\x9F\x98\x80";
    const PMString text(StringUtils::ConvertUTF8ToWideString(japanese));
    EXPECT_EQ(text.GetUTF8String(), japanese);
    EXPECT_EQ(text.CharCount(), 4);
    EXPECT_EQ(text.ByteCount(), 13);
    EXPECT_EQ(WideString(text).Length(), 4);

    PMString built("x");
    built.Append(StringUtils::ConvertUTF8ToWideString("\xC3\xA9"));
    // A single code point above U+FFFF, which appears as four UTF-8 bytes in the expected result.
    built.AppendUTF32TextChar(U'\U0001F600');
    built.Append("!");
    built += PMString("?");
    EXPECT_EQ(built.GetUTF8String(), "x\xC3\xA9\xF0\x9F\x98\x80!?");
    // A null C string gives the same value as the default constructor, an empty text.
    EXPECT_EQ(PMString(static_cast<const char*>(nullptr)), PMString());
}

TEST(PMString, LowerCasesTheWholeText)
{
    // The final two-byte character is lowered too, so ToLower is not limited to ASCII.
    PMString tag("VL-FIELD-Price\xC3\x89");
    tag.ToLower();
    EXPECT_EQ(tag.GetUTF8String(), "vl-field-price\xC3\xA9");
}

TEST(PMString, ComparesTextInCodePointOrderIgnoringTheFlag)
{
    PMString a("abc");
    PMString b("abc");
    // Equality and Compare ignore the translatable flag; only the text decides.
    b.SetTranslatable(false);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Compare(b), 0);
    // A prefix sorts before the longer text that starts with it.
    EXPECT_LT(PMString("ab").Compare(PMString("abc")), 0);
    // A non-ASCII lead byte sorts after every ASCII byte, as its code point does.
    EXPECT_LT(PMString("z"), PMString("\xC3\xA9"));

    // PMString works as an ordered map key; a multimap keeps equal keys in insertion order, hence
    // b1 before b3.
    std::multimap<PMString, int> index;
    index.emplace(PMString("b"), 1);
    index.emplace(PMString("a"), 2);
    index.emplace(PMString("b"), 3);
    std::string order;
    for (const auto& entry : index) {
        order += entry.first.GetUTF8String() + std::to_string(entry.second) + " ";
    }
    EXPECT_EQ(order, "a2 b1 b3 ");
}

TEST(PMString, RoundTripsTextAndFlagThroughAStream)
{
    PMString data("\xE6\x97\xA5 data");
    data.SetTranslatable(false);
    PMString key("kVLAboutKey");
    host::MemoryStream writer = host::MemoryStream::Writer();
    data.ReadWrite(writer);
    key.ReadWrite(writer);
    // An empty PMString is written as well, so a zero-length text must round-trip too.
    PMString().ReadWrite(writer);

    host::MemoryStream reader = host::MemoryStream::Reader(writer.TakeBytes());
    // The targets start with other text and, for readKey, the opposite flag, so the checks prove
    // ReadWrite replaces both instead of keeping old values.
    PMString readData("old");
    PMString readKey("old");
    readKey.SetTranslatable(false);
    PMString readEmpty("old");
    readData.ReadWrite(reader);
    readKey.ReadWrite(reader);
    readEmpty.ReadWrite(reader);
    EXPECT_EQ(readData, data);
    EXPECT_FALSE(readData.IsTranslatable());
    EXPECT_EQ(readKey, key);
    EXPECT_TRUE(readKey.IsTranslatable());
    EXPECT_TRUE(readEmpty.IsEmpty());
    EXPECT_FALSE(reader.IsBad());
    // All three records are consumed exactly, with no bytes left over and no read error.
    EXPECT_EQ(reader.Available(), 0u);
}

}  // namespace
