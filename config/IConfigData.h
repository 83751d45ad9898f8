#pragma once

#include "config/VLRGBColor.h"
#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/PMString.h"
#include "resources/VLID.h"

#include <string>
#include <vector>

namespace cfg {
class INotDiffChar;
}

// The plug-in's configuration, session-wide: on the session's workspace (IID_ICONFIGDATA). It
// reads "VERSOLIN_Config.xml" from the bundle's "Resources" folder and the not-difference part
// of "VL_NotDiff_cfg.xml" from the plug-in resources folder once, when the workspace is made,
// and keeps them for the host's run. Without a usable main file every colour look-up answers
// its default, no rule is found and every label is the name asked for.
class IConfigData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICONFIGDATA;

    // The plug-in resources folder as a host path text (not translatable); empty when the host
    // names none.
    virtual PMString GetPluginResourcesFolder() const = 0;
    virtual IDFile GetPluginBundleFolder() const = 0;
    // "Resources:Java" inside the bundle folder; the empty IDFile without a bundle folder.
    virtual IDFile GetJavaFolder() const = 0;
    // The user's preferences folder, made when missing; the empty IDFile when that fails.
    virtual IDFile GetUserPreferencesFolder() const = 0;

    // The text or background colour of a difference state (a "state-color" of the
    // configuration): the configured colour, or `fallback` when there is none. Colours pass
    // through 0-255 integers on the way: a fallback comes back as trunc(c * 255) / 255 whenever
    // the configuration is usable.
    virtual VLRGBColor GetStateTextColor(const std::string& stateName,
                                         const VLRGBColor& fallback) const = 0;
    virtual VLRGBColor GetStateBackgroundColor(const std::string& stateName,
                                               const VLRGBColor& fallback) const = 0;

    // The not-difference rules of a field: the first rule listing the field's name, then the
    // first rule listing "_ALL" (one rule listing both is there twice). The configuration owns
    // the rules; they live as long as this interface.
    virtual std::vector<const cfg::INotDiffChar*>
    GetNotDiffCharRules(const std::string& fieldName) const = 0;

    // The label of the first "data-domain" of that name, else the name itself; not translatable.
    virtual PMString GetPropertyValue(const std::string& domainName) const = 0;
};
