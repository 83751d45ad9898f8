#pragma once

#include "host/core/CPMUnknown.h"
#include "reports/IVLDataDiff.h"

#include <map>
#include <memory>
#include <string>

// The difference model as far as the session needs it for now: it keeps folder, name, mode and
// options with their messages, loads the source into its own data manager when asked for it,
// and answers each node's state from its difference map. It does not compare yet:
// BuildDifference leaves the map as it is, so every node is kVLDiffDestinationOnly unless a
// state was put in with SetDifferenceState (tests install their answers that way).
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

    // Puts the state of a path text ("//" + record set name + "/" + steps) into the map.
    void SetDifferenceState(const std::string& pathText, uint32 state);

private:
    void broadcast(ClassID message);

    IDFile mFolder;
    PMString mTargetName;
    int16 mSourceMode = 0;
    DiffOptions mOptions{0, 0};
    std::unique_ptr<TF::DataManager> mDataManager;
    bool mLoaded = false;
    std::map<std::string, uint32> mDifferences;
};
