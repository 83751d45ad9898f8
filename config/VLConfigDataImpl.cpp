#include "config/IConfigData.h"

#include "common/HostStringConversion.h"
#include "common/VLFactoryList.h"
#include "config/FileSystemHelpers.h"
#include "config/cfg/ConfigRoot.h"
#include "config/cfg/PluginConfigLoader.h"
#include "host/core/files/FileUtils.h"
#include "host/core/files/HostFolders.h"
#include "host/core/files/IDBaseResourceShell.h"
#include "host/core/files/RefusedConfigurations.h"
#include "host/core/files/SDKFileHelper.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/strings/WideString.h"

#include <cmath>
#include <limits>
#include <memory>

// The configuration on the session workspace: the tree of the main file (with the second file's
// not-difference part moved in), or none when the main file gave no usable tree. A second file
// whose main file gave no "plugin-config" has nothing to go into and is dropped.
class VLConfigDataImpl : public CPMUnknown<IConfigData> {
public:
    explicit VLConfigDataImpl(IPMUnknown* boss);
    ~VLConfigDataImpl() override;

    PMString GetPluginResourcesFolder() const override;
    IDFile GetPluginBundleFolder() const override;
    IDFile GetJavaFolder() const override;
    IDFile GetUserPreferencesFolder() const override;
    VLRGBColor GetStateTextColor(const std::string& stateName,
                                 const VLRGBColor& fallback) const override;
    VLRGBColor GetStateBackgroundColor(const std::string& stateName,
                                       const VLRGBColor& fallback) const override;
    std::vector<const cfg::INotDiffChar*>
    GetNotDiffCharRules(const std::string& fieldName) const override;
    PMString GetPropertyValue(const std::string& domainName) const override;

private:
    const cfg::PluginConfig* findPluginConfig() const;

    std::unique_ptr<cfg::ConfigRoot> mRoot;
};

// The path text of a folder as the loader opens it: the UTF-8 path cut to start at its first
// "/" (empty when it has none), then `fileName` appended.
static std::string configFilePath(const IDPath& folder, const char* fileName)
{
    const std::string text = IDFileToUTF8Path(folder);
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) {
        return std::string();
    }
    return text.substr(slash) + fileName;
}

// The tree of the file at `path`; null without a path or a file. A file that is there but
// gives no tree (unreadable, malformed or refused) is reported as a configuration the plug-in
// cannot run with: the check would otherwise compare without the rules it holds.
static std::unique_ptr<cfg::ConfigRoot> loadConfigFile(const std::string& path)
{
    if (path.empty()) {
        return nullptr;
    }
    cfg::PluginConfigLoader loader;
    std::string problem;
    std::unique_ptr<cfg::ConfigRoot> root = loader.load(path, problem);
    if (!problem.empty()) {
        host::ReportRefusedConfiguration("the configuration cannot be used: " + problem);
    }
    return root;
}

VLConfigDataImpl::VLConfigDataImpl(IPMUnknown* boss) : CPMUnknown<IConfigData>(boss)
{
    const IDPath bundle = IDFileToIDPath(GetPluginBundleFolder());
    mRoot = loadConfigFile(configFilePath(bundle, "/Resources/VERSOLIN_Config.xml"));

    const IDPath resources(WideString(GetPluginResourcesFolder()), IDPath::kHostPathType);
    const std::unique_ptr<cfg::ConfigRoot> second =
        loadConfigFile(configFilePath(resources, "/VL_NotDiff_cfg.xml"));
    cfg::PluginConfig* const target = mRoot ? mRoot->getPluginConfig() : nullptr;
    cfg::PluginConfig* const source = second ? second->getPluginConfig() : nullptr;
    if (target != nullptr && source != nullptr && source->getNotDifference() != nullptr) {
        target->replaceNotDifference(source->releaseNotDifference());
    }
}

VLConfigDataImpl::~VLConfigDataImpl()
{
    if (mRoot != nullptr) {
        mRoot->clear();
    }
}

PMString VLConfigDataImpl::GetPluginResourcesFolder() const
{
    const IDFile folder = IDBaseResourceShell::GetPathToPluginResourcesDirectory(kVLPluginID);
    PMString path = SDKFileHelper(folder).GetPath();
    path.SetTranslatable(false);
    return path;
}

IDFile VLConfigDataImpl::GetPluginBundleFolder() const
{
    return host::HostFolders::GetPluginBundleFolder();
}

IDFile VLConfigDataImpl::GetJavaFolder() const
{
    const IDFile bundle = GetPluginBundleFolder();
    if (bundle.IsEmpty()) {
        return IDFile();
    }
    PMString path = FileUtils::SysFileToPMString(bundle);
    path.Append(":Resources:Java");
    return FileUtils::PMStringToIDFile(path);
}

IDFile VLConfigDataImpl::GetUserPreferencesFolder() const
{
    return host::HostFolders::GetUserPreferencesFolder(/*createWhenMissing=*/true);
}

const cfg::PluginConfig* VLConfigDataImpl::findPluginConfig() const
{
    return mRoot ? mRoot->getPluginConfig() : nullptr;
}

// A component from 0 to 1 as the configuration's 0-255 integer, truncated towards zero (values
// far outside the range, and NaN, are held to what an int32 can take).
static std::int32_t toByteComponent(PMReal component)
{
    const PMReal scaled = component * 255.0;
    if (std::isnan(scaled)) {
        return 0;
    }
    constexpr PMReal kLimit = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::fmax(-kLimit, std::fmin(kLimit, scaled)));
}

static cfg::RGB toConfigColor(const VLRGBColor& color)
{
    return cfg::RGB{toByteComponent(color.red), toByteComponent(color.green),
                    toByteComponent(color.blue)};
}

static VLRGBColor fromConfigColor(const cfg::RGB& color)
{
    return VLRGBColor{color.red / 255.0, color.green / 255.0, color.blue / 255.0};
}

VLRGBColor VLConfigDataImpl::GetStateTextColor(const std::string& stateName,
                                               const VLRGBColor& fallback) const
{
    const cfg::PluginConfig* config = findPluginConfig();
    if (config == nullptr) {
        return fallback;
    }
    return fromConfigColor(config->getStateTextColor(stateName, toConfigColor(fallback)));
}

VLRGBColor VLConfigDataImpl::GetStateBackgroundColor(const std::string& stateName,
                                                     const VLRGBColor& fallback) const
{
    const cfg::PluginConfig* config = findPluginConfig();
    if (config == nullptr) {
        return fallback;
    }
    return fromConfigColor(config->getStateBackgroundColor(stateName, toConfigColor(fallback)));
}

// The target name whose rules every field uses after its own.
static constexpr const char* kAllFieldsTarget = "_ALL";

std::vector<const cfg::INotDiffChar*>
VLConfigDataImpl::GetNotDiffCharRules(const std::string& fieldName) const
{
    const cfg::PluginConfig* config = findPluginConfig();
    const cfg::NotDifferenceDef* part = config ? config->getNotDifference() : nullptr;
    if (part == nullptr) {
        return {};
    }
    std::vector<const cfg::INotDiffChar*> rules = part->getNotDiffChars(fieldName);
    const std::vector<const cfg::INotDiffChar*> forAll = part->getNotDiffChars(kAllFieldsTarget);
    rules.insert(rules.end(), forAll.begin(), forAll.end());
    return rules;
}

PMString VLConfigDataImpl::GetPropertyValue(const std::string& domainName) const
{
    const cfg::PluginConfig* config = findPluginConfig();
    const cfg::DataDomain* domain = config ? config->findDataDomain(domainName) : nullptr;
    return ConvertToPMString(domain ? domain->getLabel() : domainName);
}

CREATE_PMINTERFACE(VLConfigDataImpl, kVLConfigDataImpl);
