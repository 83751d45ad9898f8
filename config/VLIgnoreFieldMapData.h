#pragma once

#include "config/IVLIgnoreFieldMapData.h"
#include "host/core/objectmodel/CPMUnknown.h"

class IPMStream;

// The not-difference field map without persistence: it starts empty and editable and never
// reads the default list. VLIgnoreFieldMapDataPersist, the workspace's implementation, adds the
// default list, PreDirty before changes and the persistent form.
class VLIgnoreFieldMapData : public CPMUnknown<IVLIgnoreFieldMapData> {
public:
    explicit VLIgnoreFieldMapData(IPMUnknown* boss);

    NotDiffMap GetNotDiffMap() const override { return mNotDiffMap; }
    void SetNotDiffMap(const NotDiffMap& map) override;
    void SetNotDiffFlag(const std::string& fieldId, bool flag) override;
    bool16 GetNotDiffFlag(const std::string& fieldId) const override;
    bool IsNotDiffField(const std::string& fieldId) const override;
    bool16 IsEditable() const override { return mEditable; }
    [[nodiscard]] ErrorCode LoadNotDiffConfigFile(const std::string& path) override;
    [[nodiscard]] bool WriteNotDiffConfigFile(const std::string& path,
                                              std::string& error) const override;

protected:
    // Called before every change of the map; the persistent implementation marks itself there.
    virtual void WillChange() {}

    // The default list's path: the plug-in resources folder of IConfigData on the same boss,
    // then "/notDiffFormat.cfg"; empty without IConfigData or a resources folder.
    std::string GetDefaultNotDiffFilePath() const;
    // Makes the default list the map (without WillChange); a list with at least one id makes the
    // map not editable.
    void LoadDefaultNotDiffFile();

    NotDiffMap mNotDiffMap;
    bool16 mEditable = kTrue;
};
