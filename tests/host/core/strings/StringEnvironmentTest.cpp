/*
 * Checks host::StringEnvironment on its own. It covers decoding text in the platform encoding it
 * was given, and the stack of active environments that FindActive reports. It also covers key
 * lookup for the current locale, which SetLocale can change after tables are added.
 */
#include "host/core/strings/StringEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(StringEnvironment, ReadsAnUnknownPlatformEncodingAsUTF8)
{
    // An encoding name the environment does not know makes it decode platform text as UTF-8, so
    // the ill-formed byte FF becomes the UTF-8 form of U+FFFD at the end of the expected string.
    host::StringEnvironment environment(kEnglishLocale, "NO-SUCH-ENCODING");
    EXPECT_FALSE(environment.HasKnownPlatformEncoding());
    EXPECT_EQ(environment.DecodePlatformText("caf\xC3\xA9\xFF"), "caf\xC3\xA9\xEF\xBF\xBD");
    EXPECT_TRUE(host::StringEnvironment(kEnglishLocale, "Shift_JIS").HasKnownPlatformEncoding());
}

TEST(StringEnvironment, NestsAndRestoresTheEnvironmentBefore)
{
    EXPECT_EQ(host::StringEnvironment::FindActive(), nullptr);
    {
        host::StringEnvironment outer(kEnglishLocale);
        {
            host::StringEnvironment inner("ja_JP");
            // The most recently constructed environment is the active one; destroying it brings
            // back the one before, and destroying the last gives null.
            EXPECT_EQ(host::StringEnvironment::FindActive(), &inner);
        }
        EXPECT_EQ(host::StringEnvironment::FindActive(), &outer);
    }
    EXPECT_EQ(host::StringEnvironment::FindActive(), nullptr);
}

TEST(StringEnvironment, TranslatesKeysForItsLocale)
{
    host::StringEnvironment environment("ja_JP");
    environment.GetStringTables().AddEntry("ja_JP", "kVLOKKey", "\xE5\xAE\x9F\xE8\xA1\x8C");
    environment.GetStringTables().AddEntry(kEnglishLocale, "kVLOKKey", "OK");
    EXPECT_EQ(environment.TranslateKey("kVLOKKey"), "\xE5\xAE\x9F\xE8\xA1\x8C");
    // Changing the locale takes effect for the next lookup; a key in no table comes back as
    // itself.
    environment.SetLocale(kEnglishLocale);
    EXPECT_EQ(environment.TranslateKey("kVLOKKey"), "OK");
    EXPECT_EQ(environment.TranslateKey("kVLOtherKey"), "kVLOtherKey");
}

}  // namespace
