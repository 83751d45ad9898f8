#pragma once

#include "config/cfg/ColorDef.h"
#include "config/cfg/DataConversion.h"
#include "config/cfg/DataDomain.h"
#include "config/cfg/FormatConfig.h"
#include "config/cfg/NotDifferenceDef.h"
#include "config/cfg/RGB.h"
#include "dataengine/xf/DataObject.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cfg {

// The "plugin-config" document element. It holds the data domains in document order, the
// format configs and data conversions by name (a later one of a name already held is kept but
// not entered, so the first stays found), and at most one not-difference part and one colour
// definition (a later one replaces and destroys the earlier one). Any other child is refused.
class PluginConfig : public XF::DataObject {
public:
    explicit PluginConfig(const std::string& tagName);
    ~PluginConfig() override;

    void clear() override;
    bool onSetAttribute(const std::string& name, const std::string& value) override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;

    const std::string& getVersion() const { return mVersion; }

    // The first data domain of exactly that name, or null.
    const DataDomain* findDataDomain(const std::string& name) const;
    const FormatConfig* findFormatConfig(const std::string& name) const;
    const DataConversion* findDataConversion(const std::string& name) const;
    const std::vector<std::unique_ptr<DataDomain>>& getDataDomains() const { return mDataDomains; }

    const NotDifferenceDef* getNotDifference() const { return mNotDifference.get(); }
    const ColorDef* getColorDef() const { return mColorDef.get(); }

    // Installs a not-difference part (adopting it as a child), destroying the one held; null
    // only destroys it.
    void replaceNotDifference(std::unique_ptr<NotDifferenceDef> part);
    // Hands the not-difference part over (null when there is none); this object then holds
    // none. The part still names this object as its parent until another one adopts it.
    std::unique_ptr<NotDifferenceDef> releaseNotDifference();

    // The text or background colour of a difference state: the "state-color" of that name in
    // the colour definition, whose attribute "@name" names a "color" of the same definition.
    // `fallback` when there is no colour definition, no such state, an attribute without "@"
    // or no colour of that name.
    RGB getStateTextColor(const std::string& name, const RGB& fallback) const;
    RGB getStateBackgroundColor(const std::string& name, const RGB& fallback) const;

private:
    std::string mVersion;
    std::vector<std::unique_ptr<DataDomain>> mDataDomains;
    std::vector<std::unique_ptr<FormatConfig>> mFormatConfigs;
    std::map<std::string, const FormatConfig*> mFormatConfigsByName;
    std::unique_ptr<NotDifferenceDef> mNotDifference;
    std::vector<std::unique_ptr<DataConversion>> mDataConversions;
    std::map<std::string, const DataConversion*> mDataConversionsByName;
    std::unique_ptr<ColorDef> mColorDef;
};

}  // namespace cfg
