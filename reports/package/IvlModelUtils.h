#pragma once

#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/PMString.h"
#include "reports/package/VLOutputPackageSettings.h"
#include "resources/VLID.h"

#include <cstdint>

// The output package operation (on the utils boss): stored settings, and the package of the
// front document written into a folder (OutputPackage.h). Nothing of the plug-in calls it; it
// is there for whoever queries it, such as the runner.
class IvlModelUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLMODELUTILS;

    virtual VLOutputPackageSettings GetOutputSettings() const = 0;
    virtual void SetOutputSettings(const VLOutputPackageSettings& settings) = 0;
    // Writes the package with the given settings (not the stored ones); 0 on success.
    virtual std::int32_t WriteOutputPackage(const VLOutputPackageSettings& settings,
                                            const IDFile& folder, const PMString& name) = 0;
    // Whether the session's current data has at least one format.
    virtual bool HasDataFormats() const = 0;
    // The session data's file name.
    virtual PMString GetDataFileName() const = 0;
};
