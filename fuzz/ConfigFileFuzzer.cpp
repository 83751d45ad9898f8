// Fuzz target "config_file": a configuration file ("VERSOLIN_Config.xml" or
// "VL_NotDiff_cfg.xml") read by the configuration loader, then used as the session's
// configuration uses it: the second file's not-difference part moved into the main file's
// tree, the state colours, each rule's values (whole and cut into small buffers), the rules
// applied to a text, and the data-domain labels. The same bytes serve as both files.
#include "fuzz/FuzzSupport.h"

#include "binding/elements/NotDiffText.h"
#include "config/cfg/ColorDef.h"
#include "config/cfg/ConfigRoot.h"
#include "config/cfg/DataDomain.h"
#include "config/cfg/NotDiffChar.h"
#include "config/cfg/NotDifferenceDef.h"
#include "config/cfg/PluginConfig.h"
#include "config/cfg/PluginConfigLoader.h"
#include "config/cfg/StateColor.h"
#include "host/core/strings/StringUtils.h"
#include "host/core/strings/WideString.h"

#include <memory>
#include <string>
#include <vector>

static constexpr cfg::RGB kFallback{1, 2, 3};
static constexpr const char* kAllFieldsTarget = "_ALL";

// A value cut to fit `capacity` code units keeps its closing zero inside the buffer.
static void checkCutValue(const cfg::INotDiffChar& rule)
{
    for (std::int32_t capacity = 1; capacity <= 4; ++capacity) {
        char16_t buffer[5] = {u'x', u'x', u'x', u'x', u'x'};
        const std::int32_t length = rule.getValue1(buffer, capacity);
        vlfuzz::Check(length >= 0, "a value answers a negative length");
        vlfuzz::Check(buffer[capacity - 1] == u'\0' && buffer[capacity] == u'x',
                      "a cut value is not closed inside its buffer");
    }
}

// The rules of one field as the configuration hands them out, applied to a text made of the
// rules' own keys and values, so that they find something to replace.
static void applyRules(const cfg::NotDifferenceDef& part, const std::string& fieldName)
{
    std::vector<const cfg::INotDiffChar*> rules = part.getNotDiffChars(fieldName);
    const std::vector<const cfg::INotDiffChar*> forAll = part.getNotDiffChars(kAllFieldsTarget);
    rules.insert(rules.end(), forAll.begin(), forAll.end());
    std::u16string text = u"a ";
    for (const cfg::INotDiffChar* rule : rules) {
        text += StringUtils::ConvertWideStringToUTF16(
                    StringUtils::ConvertUTF8ToWideString(rule->getKey())) +
                rule->getValue1Text() + u" ";
        (void)rule->getValue2Text();
        checkCutValue(*rule);
    }
    (void)ApplyNotDiffRules(StringUtils::ConvertUTF16ToWideString(text), rules);
}

static void useConfig(const cfg::PluginConfig& config)
{
    if (const cfg::ColorDef* colors = config.getColorDef()) {
        for (const auto& [name, state] : colors->getStateColors()) {
            (void)config.getStateTextColor(name, kFallback);
            (void)config.getStateBackgroundColor(name, kFallback);
        }
    }
    if (const cfg::NotDifferenceDef* part = config.getNotDifference()) {
        for (const std::unique_ptr<cfg::NotDiffChar>& rule : part->getRules()) {
            for (const std::string& target : rule->getTargets()) {
                applyRules(*part, target);
            }
        }
    }
    for (const std::unique_ptr<cfg::DataDomain>& domain : config.getDataDomains()) {
        (void)config.findDataDomain(domain->getName());
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = vlfuzz::WriteScratchFile("VERSOLIN_Config.xml", data, size);
    cfg::PluginConfigLoader loader;
    const std::unique_ptr<cfg::ConfigRoot> main = loader.load(path);
    const std::unique_ptr<cfg::ConfigRoot> second = loader.load(path);
    cfg::PluginConfig* const target = main ? main->getPluginConfig() : nullptr;
    cfg::PluginConfig* const source = second ? second->getPluginConfig() : nullptr;
    if (target == nullptr) {
        return 0;
    }
    if (source != nullptr && source->getNotDifference() != nullptr) {
        target->replaceNotDifference(source->releaseNotDifference());
    }
    useConfig(*target);
    main->clear();
    return 0;
}
