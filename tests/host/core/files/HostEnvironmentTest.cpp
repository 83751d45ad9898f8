/*
 * Tests HostEnvironment, which makes its HostSettings the active ones for as long as it lives.
 * Meanwhile HostFolders answer its folders, HOME is set to its home folder, and its boot volume
 * name, locale and platform encoding reach path and string code. Environments nest, and the
 * innermost one is active. When one is destroyed, the previous one becomes active again, or none,
 * and HOME is put back. FindSettingsProblem checks settings and reports the first problem found.
 */
#include "host/core/files/HostEnvironment.h"

#include "host/core/files/HostFolders.h"
#include "host/core/files/IDBaseResourceShell.h"
#include "host/core/strings/PMString.h"
#include "tests/host/core/files/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace {

// This returns nullopt when HOME is unset, so that restoring an unset HOME can be compared as
// well.
std::optional<std::string> currentHome()
{
    const char* home = std::getenv("HOME");
    return home == nullptr ? std::nullopt : std::optional<std::string>(home);
}

// All folders lie under the given folder. The preferences folder is two levels down and does not
// exist yet, so making it needs both levels.
host::HostSettings settingsUnder(const std::string& folder)
{
    host::HostSettings settings;
    settings.mPluginBundleFolder = folder + "/bundle";
    settings.mPluginResourcesFolder = folder + "/resources";
    settings.mUserPreferencesFolder = folder + "/prefs/deep";
    settings.mHomeFolder = folder + "/home";
    return settings;
}

TEST(HostEnvironment, NamesTheFoldersOfItsSettings)
{
    TemporaryFolder folder;
    host::HostEnvironment environment(settingsUnder(folder.GetPath()));
    EXPECT_EQ(host::HostFolders::GetPluginBundleFolder().GetPOSIXPath(),
              folder.GetPath() + "/bundle");
    EXPECT_EQ(host::HostFolders::GetPluginResourcesFolder().GetPOSIXPath(),
              folder.GetPath() + "/resources");
    EXPECT_EQ(host::HostFolders::GetHomeFolder().GetPOSIXPath(), folder.GetPath() + "/home");
    // A non-empty plug-in ID is answered with the shared resources folder; an empty PluginID gets
    // an empty IDFile.
    EXPECT_EQ(IDBaseResourceShell::GetPathToPluginResourcesDirectory(PluginID{0x3B7C00}),
              host::HostFolders::GetPluginResourcesFolder());
    EXPECT_TRUE(IDBaseResourceShell::GetPathToPluginResourcesDirectory(PluginID()).IsEmpty());

    // false only names the folder without making it; true makes it, with its missing parent, and
    // returns the same path.
    const IDFile preferences = host::HostFolders::GetUserPreferencesFolder(false);
    EXPECT_EQ(preferences.GetPOSIXPath(), folder.GetPath() + "/prefs/deep");
    EXPECT_FALSE(preferences.Exists());
    EXPECT_EQ(host::HostFolders::GetUserPreferencesFolder(true), preferences);
    EXPECT_TRUE(preferences.IsDirectory());
}

// The bundle setting is left empty, and the preferences folder would lie under a regular file, so
// neither can be given and both come back empty.
TEST(HostEnvironment, AnswersNoFolderForAnEmptySettingOrOneThatCannotBeMade)
{
    TemporaryFolder folder;
    host::HostSettings settings;
    settings.mUserPreferencesFolder = folder.GetPath() + "/file/prefs";
    std::ofstream(folder.GetPath() + "/file") << "a file, not a folder";
    host::HostEnvironment environment(settings);
    EXPECT_TRUE(host::HostFolders::GetPluginBundleFolder().IsEmpty());
    EXPECT_TRUE(host::HostFolders::GetUserPreferencesFolder(true).IsEmpty());
}

TEST(HostEnvironment, SetsHomeWhileItLivesAndRestoresIt)
{
    const std::optional<std::string> before = currentHome();
    TemporaryFolder folder;
    {
        // The settings from settingsUnder keep the default boot volume name, which the checks
        // after the inner scope rely on.
        host::HostEnvironment outer(settingsUnder(folder.GetPath()));
        EXPECT_EQ(currentHome(), folder.GetPath() + "/home");
        {
            host::HostSettings inner;
            inner.mBootVolumeName = "Inner";
            host::HostEnvironment innerEnvironment(inner);
            EXPECT_EQ(host::HostEnvironment::FindActive(), &innerEnvironment);
            // A setting without a home folder leaves HOME as it is.
            EXPECT_EQ(currentHome(), folder.GetPath() + "/home");
            EXPECT_EQ(host::HostEnvironment::GetActiveBootVolumeName(), "Inner");
        }
        // Destroying the inner environment makes the outer one active again, with its boot volume
        // name.
        EXPECT_EQ(host::HostEnvironment::FindActive(), &outer);
        EXPECT_EQ(host::HostEnvironment::GetActiveBootVolumeName(), "Macintosh HD");
    }
    EXPECT_EQ(host::HostEnvironment::FindActive(), nullptr);
    // With no environment left, HOME is back as before, including when it was unset.
    EXPECT_EQ(currentHome(), before);
}

TEST(HostEnvironment, FallsBackToDefaultsUnderHomeWithoutAHost)
{
    // This test needs no active environment; the defaults come from HOME alone.
    ASSERT_EQ(host::HostEnvironment::FindActive(), nullptr);
    const std::optional<std::string> home = currentHome();
    if (!home) {
        // Without HOME, the active settings are plain default HostSettings.
        EXPECT_EQ(host::HostEnvironment::GetActiveSettings(), host::HostSettings());
        return;
    }
    EXPECT_EQ(host::HostEnvironment::GetActiveSettings(), host::HostSettings::DefaultsUnder(*home));
    EXPECT_EQ(host::HostFolders::GetPluginBundleFolder().GetPOSIXPath(), *home + "/.vlhost/bundle");
}

TEST(HostEnvironment, CarriesTheLocaleAndPlatformEncodingToStrings)
{
    host::HostSettings settings;
    settings.mLocale = "ja_JP";
    settings.mPlatformEncoding = "Shift_JIS";
    host::HostEnvironment environment(settings);
    // The entry is added for the environment's locale, so translating the key finds it through the
    // active StringEnvironment.
    environment.GetStrings().GetStringTables().AddEntry("ja_JP", "kVLOKKey", "\xE5\xAE\x9F");
    EXPECT_EQ(host::StringEnvironment::FindActive(), &environment.GetStrings());
    EXPECT_EQ(PMString("kVLOKKey").GetTranslatedString().GetUTF8String(), "\xE5\xAE\x9F");
    // Platform text is decoded using the Shift_JIS setting, and the result comes back as UTF-8.
    EXPECT_EQ(environment.GetStrings().DecodePlatformText("\x93\xFA"), "\xE6\x97\xA5");
}

TEST(HostSettings, FindsTheFirstProblemOfSettings)
{
    struct Case {
        const char* name;
        void (*change)(host::HostSettings&);
        // A null problem means the settings are usable. Otherwise it is the exact message of the
        // one problem the case introduces.
        const char* problem;  // null: usable
    };
    const Case cases[] = {
        {"defaults", [](host::HostSettings&) {}, nullptr},
        {"absolute folders",
         [](host::HostSettings& s) { s = host::HostSettings::DefaultsUnder("/home/u"); }, nullptr},
        {"relative folder", [](host::HostSettings& s) { s.mPluginResourcesFolder = "res"; },
         "the plug-in resources folder \"res\" is not an absolute path"},
        {"host-form folder",
         [](host::HostSettings& s) { s.mUserPreferencesFolder = "Macintosh HD:prefs"; },
         "the user preferences folder \"Macintosh HD:prefs\" is not an absolute path"},
        {"empty boot volume", [](host::HostSettings& s) { s.mBootVolumeName = ""; },
         "the boot volume name \"\" is empty or holds ':'"},
        {"boot volume with colon", [](host::HostSettings& s) { s.mBootVolumeName = "A:B"; },
         "the boot volume name \"A:B\" is empty or holds ':'"},
        {"unknown encoding", [](host::HostSettings& s) { s.mPlatformEncoding = "KLINGON"; },
         "the platform encoding \"KLINGON\" is not known"},
        {"known encoding", [](host::HostSettings& s) { s.mPlatformEncoding = "Shift_JIS"; },
         nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Every case starts from default settings, which are usable, and changes one thing.
        host::HostSettings settings;
        row.change(settings);
        const std::optional<std::string> problem = host::FindSettingsProblem(settings);
        if (row.problem == nullptr) {
            EXPECT_EQ(problem, std::nullopt);
        } else {
            EXPECT_EQ(problem, std::optional<std::string>(row.problem));
        }
    }
}

}  // namespace
