#pragma once

#include "host/core/ids/ServiceIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/PMString.h"
#include "host/core/strings/WideString.h"

#include <vector>

// The data of a preflight rule object (0x13A15): its rule ID, description and rule set. The
// host's implementation keeps exactly what it is given.
class IPreflightRuleData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPREFLIGHTRULEDATA;

    virtual void SetRuleID(const WideString& ruleID) = 0;
    virtual void SetRuleDescription(const PMString& description) = 0;
    virtual void SetRuleSetName(const PMString& ruleSetName) = 0;
    virtual WideString GetRuleID() const = 0;
    virtual PMString GetRuleDescription() const = 0;
    virtual PMString GetRuleSetName() const = 0;
};

// The rule object's call without arguments (0x13A16) that a rule makes after setting its data:
// it sets the rule's parameters to their defaults. The host's implementation counts the calls.
class IPreflightRuleDefaults : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPREFLIGHTRULEDEFAULTS;

    virtual void ApplyDefaults() = 0;
    virtual int32 GetApplyCount() const = 0;
};

// Fills a list with the rule object's parameter IDs (0x13A2B). The host's implementation
// appends the IDs it was given (SetParamIDs) and counts the calls.
class IPreflightParamList : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPREFLIGHTPARAMLIST;

    virtual void FillParamList(std::vector<PMString>& list) const = 0;
    virtual void SetParamIDs(std::vector<PMString> paramIDs) = 0;
    virtual int32 GetFillCount() const = 0;
};
