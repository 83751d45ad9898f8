/*
 * Keeps a preflight rule object's data in memory: the rule ID, description and rule-set name are
 * stored and returned exactly as set, the defaults call only counts how often it is made, and the
 * parameter list hands out the IDs given through SetParamIDs. The three implementations are
 * registered separately and share no state, so a boss that aggregates them gets independent values
 * and counters.
 */
#include "host/services/preflight/IPreflightRuleData.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"

namespace host {

// The host's rule data, defaults call and parameter list (not persistent), which rule object
// classes of plug-ins aggregate.
class PreflightRuleData final : public CPMUnknown<IPreflightRuleData> {
public:
    explicit PreflightRuleData(IPMUnknown* boss) : CPMUnknown<IPreflightRuleData>(boss) {}

    void SetRuleID(const WideString& ruleID) override { mRuleID = ruleID; }
    void SetRuleDescription(const PMString& description) override { mDescription = description; }
    void SetRuleSetName(const PMString& ruleSetName) override { mRuleSetName = ruleSetName; }
    WideString GetRuleID() const override { return mRuleID; }
    PMString GetRuleDescription() const override { return mDescription; }
    PMString GetRuleSetName() const override { return mRuleSetName; }

private:
    WideString mRuleID;
    PMString mDescription;
    PMString mRuleSetName;
};

// Counts ApplyDefaults calls without changing any parameter, so a caller can check whether, and
// how often, a rule applied its defaults.
class PreflightRuleDefaults final : public CPMUnknown<IPreflightRuleDefaults> {
public:
    explicit PreflightRuleDefaults(IPMUnknown* boss) : CPMUnknown<IPreflightRuleDefaults>(boss) {}

    void ApplyDefaults() override { ++mApplyCount; }
    int32 GetApplyCount() const override { return mApplyCount; }

private:
    int32 mApplyCount = 0;
};

class PreflightParamList final : public CPMUnknown<IPreflightParamList> {
public:
    explicit PreflightParamList(IPMUnknown* boss) : CPMUnknown<IPreflightParamList>(boss) {}

    void FillParamList(std::vector<PMString>& list) const override
    {
        // The count rises on every call, even when no IDs were ever set and nothing is appended.
        ++mFillCount;
        // Appends rather than replaces, so entries already in `list` stay ahead of these IDs.
        list.insert(list.end(), mParamIDs.begin(), mParamIDs.end());
    }
    // Taken by value and moved in; replaces any IDs set earlier instead of adding to them.
    void SetParamIDs(std::vector<PMString> paramIDs) override { mParamIDs = std::move(paramIDs); }
    int32 GetFillCount() const override { return mFillCount; }

private:
    std::vector<PMString> mParamIDs;
    // Mutable because FillParamList is const yet has to record each call.
    mutable int32 mFillCount = 0;
};

HOST_REGISTER_IMPLEMENTATION(PreflightRuleData, kPreflightRuleDataImpl);
HOST_REGISTER_IMPLEMENTATION(PreflightRuleDefaults, kPreflightRuleDefaultsImpl);
HOST_REGISTER_IMPLEMENTATION(PreflightParamList, kPreflightParamListImpl);

}  // namespace host
