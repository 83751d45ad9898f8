/*
 * Tests the configuration that the session workspace serves through IConfigData: state colours,
 * property labels, not-difference rules and plug-in folders. ConfigHost writes the main
 * configuration file into the bundle's Resources folder and the not-difference file into the
 * plug-in resources folder, then starts a host, so every row gets its own host over its own files.
 * The rows cover the shipped samples and missing, duplicated, unparsable and empty files. They
 * check that only the second file's not-difference part is used, and that a refused file is
 * reported by the host environment and among the host's problems.
 */
#include "config/IConfigData.h"

#include "binding/elements/NotDiffText.h"
#include "config/cfg/INotDiffChar.h"
#include "host/core/files/FileUtils.h"
#include "host/core/files/HostEnvironment.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/strings/StringUtils.h"
#include "host/testkit/TestHost.h"

#include <gtest/gtest.h>

#include "host/core/objectmodel/InterfacePtr.h"
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// A started host with the plug-in, after the configuration files were put in its folders
// (nullopt: no file).
class ConfigHost {
public:
    // The files are written before Start so the started host finds them; nullopt leaves a file
    // absent. If Start fails, mConfig stays null and IsReady answers false.
    ConfigHost(const std::optional<std::string>& mainFile,
               const std::optional<std::string>& notDiffFile)
        : mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn()))
    {
        const host::HostSettings& settings = mHost.GetSettings();
        if (mainFile) {
            std::ofstream(settings.mPluginBundleFolder + "/Resources/VERSOLIN_Config.xml",
                          std::ios::binary)
                << *mainFile;
        }
        if (notDiffFile) {
            std::ofstream(settings.mPluginResourcesFolder + "/VL_NotDiff_cfg.xml", std::ios::binary)
                << *notDiffFile;
        }
        mStarted = mHost.Start();
        if (mStarted) {
            mConfig = InterfacePtr<IConfigData>(mHost.QueryWorkspace(), UseDefaultIID());
        }
    }

    bool IsReady() const { return mStarted && mConfig != nullptr; }
    const IConfigData& config() const { return *mConfig; }
    host::TestHost& testHost() { return mHost; }

    // The value1 of each rule for the field, as UTF-8, joined by "|".
    std::string ruleValues(const std::string& fieldName) const
    {
        // Keeps the order GetNotDiffCharRules answers. Each value1 goes from UTF-16 to wide to
        // UTF-8 so it compares with the UTF-8 literals in the rows, e.g. rules "main-A" then
        // "main-all" give "main-A|main-all". A field with no rules gives an empty string.
        std::string joined;
        const char* separator = "";
        for (const cfg::INotDiffChar* rule : mConfig->GetNotDiffCharRules(fieldName)) {
            joined += separator;
            joined += StringUtils::ConvertWideStringToUTF8(
                StringUtils::ConvertUTF16ToWideString(rule->getValue1Text()));
            separator = "|";
        }
        return joined;
    }

private:
    host::TestHost mHost;
    bool mStarted = false;
    InterfacePtr<IConfigData> mConfig;
};

}  // namespace

// When VL_SOURCE_DIR is unset the test fails but still reads relative to the current folder; a
// file that does not open gives an empty string along with a failure.
static std::string readSample(const std::string& relativePath)
{
    const char* sourceDir = std::getenv("VL_SOURCE_DIR");
    EXPECT_NE(sourceDir, nullptr) << "VL_SOURCE_DIR is not set";
    std::ifstream in(std::string(sourceDir ? sourceDir : ".") + "/" + relativePath,
                     std::ios::binary);
    EXPECT_TRUE(in.is_open()) << relativePath;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

static const VLRGBColor kFallback{0.5, 0.25, 1.0};
// The fallback after its way through 0-255 integers.
static const VLRGBColor kFallbackThroughBytes{127 / 255.0, 63 / 255.0, 1.0};
static const VLRGBColor kRed{1.0, 0.0, 0.0};

// One rule for field A and one for every field through "_ALL"; DATA_ONLY takes both its colours
// from the named colour red through "@red".
static const char* const kMainFile = R"(<plugin-config version="1.0">
  <data-domain name="price" label="Price"/>
  <not-difference>
    <notdiff-char value1="main-A" target="A"/>
    <notdiff-char value1="main-all" target="_ALL"/>
  </not-difference>
  <color-def>
    <color name="red" value="#FF0000"/>
    <state-color name="DATA_ONLY" text-color="@red" background-color="@red"/>
  </color-def>
</plugin-config>)";

TEST(VLConfigData, ServesTheShippedSampleConfigurationFromTheSessionWorkspace)
{
    ConfigHost host(readSample("resources/bundle/Resources/VERSOLIN_Config.xml"),
                    readSample("resources/pluginResources/VL_NotDiff_cfg.xml"));
    ASSERT_TRUE(host.IsReady());
    const IConfigData& config = host.config();

    EXPECT_EQ(config.GetStateTextColor("DIFFER_DATA", kFallback), (VLRGBColor{0.0, 0.0, 1.0}));
    EXPECT_EQ(config.GetStateBackgroundColor("DDF_COMPETE", kFallback),
              (VLRGBColor{1.0, 245 / 255.0, 192 / 255.0}));
    // Here the answer is the fallback after conversion through 0-255 integers, unlike the rows
    // below where no loaded configuration answers kFallback unchanged.
    EXPECT_EQ(config.GetStateBackgroundColor("DIFFER_DATA", kFallback), kFallbackThroughBytes);

    const PMString label = config.GetPropertyValue("price");
    EXPECT_EQ(label.GetUTF8String(), "Price");
    EXPECT_FALSE(label.IsTranslatable());

    // The rules are those of VL_NotDiff_cfg.xml: its item-code rule, then its "_ALL" rule.
    EXPECT_EQ(host.ruleValues("item-code"), "-|\xE3\x80\x80");
    EXPECT_EQ(CompareNotDiffText(StringUtils::ConvertUTF8ToWideString("AB-12\xE3\x80\x80"
                                                                      "3"),
                                 StringUtils::ConvertUTF8ToWideString("AB12 3"), "item-code"),
              0);
    // Under item-name the same hyphen difference is not ignored, so a non-zero answer shows the
    // item-code rule applies only to its own field.
    EXPECT_NE(CompareNotDiffText(StringUtils::ConvertUTF8ToWideString("AB-12"),
                                 StringUtils::ConvertUTF8ToWideString("AB12"), "item-name"),
              0);
    // A field that no rule lists still has the "_ALL" rule.
    EXPECT_EQ(CompareNotDiffText(StringUtils::ConvertUTF8ToWideString("a\xE3\x80\x80"
                                                                      "b"),
                                 StringUtils::ConvertUTF8ToWideString("a b"), "no-such-field"),
              0);
}

namespace {

struct LoadRow {
    const char* name;
    std::optional<std::string> mainFile;
    std::optional<std::string> notDiffFile;
    VLRGBColor dataOnlyText;  // GetStateTextColor("DATA_ONLY", kFallback)
    VLRGBColor missingState;  // GetStateTextColor("NOT_A_STATE", kFallback)
    std::string rulesOfA;     // value1 of the rules of field "A"
    std::string rulesOfB;     // value1 of the rules of field "B"
    std::string priceLabel;   // GetPropertyValue("price")
};

}  // namespace

TEST(VLConfigData, LoadsTheMainFileAndTakesOnlyTheNotDifferencePartOfTheSecond)
{
    // A second colour named red, inserted just before the closing tag, causes the whole main file
    // to be refused.
    std::string duplicateColour = kMainFile;
    duplicateColour.insert(duplicateColour.find("</color-def>"),
                           "<color name=\"red\" value=\"#00FF00\"/>");
    // Without a loaded main file every colour is the plain fallback, there are no rules, and the
    // label answer is the key "price" itself. A second file's rules replace all of the main file's
    // rules, while its colour and data-domain parts are ignored. A second file that is refused or
    // does not parse leaves the main rules in place.
    const LoadRow rows[] = {
        {"main file alone", kMainFile, std::nullopt, kRed, kFallbackThroughBytes, "main-A|main-all",
         "main-all", "Price"},
        {"a duplicate colour name rejects the main file", duplicateColour, std::nullopt, kFallback,
         kFallback, "", "", "price"},
        {"no main file", std::nullopt, std::nullopt, kFallback, kFallback, "", "", "price"},
        {"no main file, the second file has nothing to go into", std::nullopt,
         "<plugin-config><not-difference><notdiff-char value1=\"x\" target=\"A\"/>"
         "</not-difference></plugin-config>",
         kFallback, kFallback, "", "", "price"},
        {"the second file's part replaces the first's; its other parts are ignored", kMainFile,
         "<plugin-config>"
         "<data-domain name=\"price\" label=\"Other price\"/>"
         "<color-def><color name=\"red\" value=\"#00FF00\"/>"
         "<state-color name=\"NOT_A_STATE\" text-color=\"@red\"/></color-def>"
         "<not-difference>"
         "<notdiff-char value1=\"both\" target=\"B,_ALL\"/>"
         "<notdiff-char value1=\"second-A\" target=\"A\"/>"
         "</not-difference></plugin-config>",
         kRed, kFallbackThroughBytes, "second-A|both", "both|both", "Price"},
        {"an empty not-difference part leaves no rules", kMainFile,
         "<plugin-config><not-difference/></plugin-config>", kRed, kFallbackThroughBytes, "", "",
         "Price"},
        {"a second file without a not-difference part", kMainFile,
         "<plugin-config><data-domain name=\"price\" label=\"Other\"/></plugin-config>", kRed,
         kFallbackThroughBytes, "main-A|main-all", "main-all", "Price"},
        {"a rejected second file", kMainFile,
         "<plugin-config><not-difference><color-def/></not-difference></plugin-config>", kRed,
         kFallbackThroughBytes, "main-A|main-all", "main-all", "Price"},
        {"a second file that does not parse", kMainFile, "<plugin-config><not-difference>", kRed,
         kFallbackThroughBytes, "main-A|main-all", "main-all", "Price"},
    };
    for (const LoadRow& row : rows) {
        SCOPED_TRACE(row.name);
        ConfigHost host(row.mainFile, row.notDiffFile);
        ASSERT_TRUE(host.IsReady());
        EXPECT_EQ(host.config().GetStateTextColor("DATA_ONLY", kFallback), row.dataOnlyText);
        // NOT_A_STATE is not defined in the main file, so once that file is loaded it gets the
        // through-bytes fallback, even when the second file defines it.
        EXPECT_EQ(host.config().GetStateTextColor("NOT_A_STATE", kFallback), row.missingState);
        // A field's own rules come before the "_ALL" rules, and a rule naming both B and _ALL
        // appears twice for B, as "both|both" shows.
        EXPECT_EQ(host.ruleValues("A"), row.rulesOfA);
        EXPECT_EQ(host.ruleValues("B"), row.rulesOfB);
        EXPECT_EQ(host.config().GetPropertyValue("price").GetUTF8String(), row.priceLabel);
    }
}

TEST(VLConfigData, NamesThePlugInFoldersOfTheHostSettings)
{
    ConfigHost host(std::nullopt, std::nullopt);
    ASSERT_TRUE(host.IsReady());
    const host::HostSettings& settings = host.testHost().GetSettings();
    const IConfigData& config = host.config();

    EXPECT_EQ(config.GetPluginBundleFolder(), IDFile::FromPOSIXPath(settings.mPluginBundleFolder));
    EXPECT_EQ(config.GetJavaFolder(),
              IDFile::FromPOSIXPath(settings.mPluginBundleFolder + "/Resources/Java"));
    EXPECT_EQ(config.GetUserPreferencesFolder(),
              IDFile::FromPOSIXPath(settings.mUserPreferencesFolder));
    const PMString resources = config.GetPluginResourcesFolder();
    // The resources folder is answered as a PMString rather than an IDFile, so it is compared with
    // the settings path converted the same way, and it must not be translatable.
    EXPECT_EQ(resources,
              FileUtils::SysFileToPMString(IDFile::FromPOSIXPath(settings.mPluginResourcesFolder)));
    EXPECT_FALSE(resources.IsTranslatable());
}

TEST(VLConfigData, AFileThatIsThereButGivesNoTreeIsAConfigurationTheSessionCannotRunWith)
{
    std::string duplicateColour = kMainFile;
    duplicateColour.insert(duplicateColour.find("</color-def>"),
                           "<color name=\"red\" value=\"#00FF00\"/>");
    struct Row {
        const char* name;
        std::optional<std::string> mainFile;
        std::optional<std::string> notDiffFile;
        // Empty: nothing refused; "main" or "second": that file is named.
        std::string refused;
    };
    // An empty main file is refused like one that does not parse, while an absent one is not; a
    // second file whose not-difference part is empty is accepted.
    const Row rows[] = {
        {"no files", std::nullopt, std::nullopt, ""},
        {"two good files", kMainFile, "<plugin-config><not-difference/></plugin-config>", ""},
        {"a main file with a refused child", duplicateColour, std::nullopt, "main"},
        {"a main file that does not parse", "<plugin-config>\n  <unclosed>\n", std::nullopt,
         "main"},
        {"an empty main file", "", std::nullopt, "main"},
        {"a refused second file", kMainFile,
         "<plugin-config><not-difference><color-def/></not-difference></plugin-config>", "second"},
        {"a second file that does not parse", kMainFile, "<plugin-config><not-difference>",
         "second"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ConfigHost host(row.mainFile, row.notDiffFile);
        ASSERT_TRUE(host.IsReady());
        const host::HostSettings& settings = host.testHost().GetSettings();
        const std::string path =
            row.refused == "main" ? settings.mPluginBundleFolder + "/Resources/VERSOLIN_Config.xml"
                                  : settings.mPluginResourcesFolder + "/VL_NotDiff_cfg.xml";
        const host::HostEnvironment* environment = host::HostEnvironment::FindActive();
        ASSERT_NE(environment, nullptr);
        const std::vector<std::string>& refused = environment->GetRefusedConfigurations();
        if (row.refused.empty()) {
            EXPECT_TRUE(refused.empty());
            continue;
        }
        // A single refusal is expected; its text starts with the quoted path of the refused file,
        // followed by ": line ".
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_EQ(refused[0].rfind("the configuration cannot be used: \"" + path + "\": line ", 0),
                  0u)
            << refused[0];
        // It is a problem of the host as well, for whoever reads those.
        const std::vector<std::string>& problems = host.testHost().GetHost().GetProblems();
        EXPECT_NE(std::find(problems.begin(), problems.end(), refused[0]), problems.end());
    }
}
