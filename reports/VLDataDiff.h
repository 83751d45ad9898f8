#pragma once

#include "config/IVLDataDiff.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "reports/DataDiffStates.h"

#include <memory>

// The difference model on the session workspace (see IVLDataDiff). It owns the source's data
// manager (one load processor, the XML loader; no processor reads ignore status, so source nodes
// never carry ignore marks; no image record manager yet, so the source has no image records)
// and the states of the source's nodes (DataDiffStates). Host thread only; re-entered only by the nested rebuild
// that loading the source runs, which leaves the same map as the rebuild that caused it.
class VLDataDiff : public CPMUnknown<IVLDataDiff> {
public:
    explicit VLDataDiff(IPMUnknown* boss);
    ~VLDataDiff() override;

    void SetDataFile(const IDFile& folder) override;
    IDFile GetDataFile() const override { return mFolder; }
    void SetTargetName(const PMString& name) override;
    PMString GetTargetName() const override { return mTargetName; }
    void SetSourceMode(int16 mode) override;
    int16 GetSourceMode() const override { return mSourceMode; }
    void SetDiffOptions(const DiffOptions& options) override;
    DiffOptions GetDiffOptions() const override { return mOptions; }
    TF::DataManager* GetDataManager() override;
    void BuildDifference() override;
    uint32 GetDifferenceState(const TF::FieldBase* node) const override;

private:
    void CreateDataManager();
    // Clears the data manager, loads the source file when folder and name are both set, sets
    // the loaded flag and rebuilds the states.
    void LoadSource();
    void BroadcastChange(ClassID message);

    IDFile mFolder;
    PMString mTargetName;
    int16 mSourceMode = 0;
    DiffOptions mOptions{kVLDiffShowBoth, 0};
    std::unique_ptr<TF::DataManager> mDataManager;
    bool mLoaded = false;
    DataDiffStates mStates;
};
