/*
 * Puts the output package operation on a boss by forwarding to the free functions of
 * OutputPackage.h and to the session's data. The settings live only in `mSettings`, which the
 * getter returns by value and the setter overwrites. Folder and name are turned into a POSIX path
 * and UTF-8 text before the free writer runs.
 */
#include "reports/package/IvlModelUtils.h"

#include "binding/elements/DataFieldSessionQueries.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IvlDataRecordSetContena.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "reports/package/OutputPackage.h"

// The output package operation: keeps one set of settings, at first the default report option
// word with every switch off.
class CvlModelUtils : public CPMUnknown<IvlModelUtils> {
public:
    explicit CvlModelUtils(IPMUnknown* boss) : CPMUnknown<IvlModelUtils>(boss) {}

    VLOutputPackageSettings GetOutputSettings() const override { return mSettings; }
    void SetOutputSettings(const VLOutputPackageSettings& settings) override
    {
        mSettings = settings;
    }
    std::int32_t WriteOutputPackage(const VLOutputPackageSettings& settings, const IDFile& folder,
                                    const PMString& name) override
    {
        // The global qualifier reaches the free function, which the member of the same name would
        // otherwise hide.
        return ::WriteOutputPackage(settings, folder.GetPOSIXPath(), name.GetUTF8String());
    }
    bool HasDataFormats() const override { return ::HasDataFormats(); }
    PMString GetDataFileName() const override
    {
        // Without the data interface in the session workspace the name is empty.
        InterfacePtr<IvlDataRecordSetContena> data(QuerySessionWorkspace(), UseDefaultIID());
        return data ? data->GetDataFileName() : PMString();
    }

private:
    VLOutputPackageSettings mSettings;
};

CREATE_PMINTERFACE(CvlModelUtils, kCvlModelUtilsImpl);
