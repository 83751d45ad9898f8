#pragma once

#include "host/core/ids/ServiceIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/WideString.h"

#include <vector>

class PMString;

class IDataBase;
class IPreflightRuleData;

// A provider of preflight rules, on the boss of a service provider of kPreflightRuleService.
class IPreflightRuleService : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPREFLIGHTRULESERVICE;

    // The IDs of the rules the service offers.
    virtual std::vector<WideString> GetAllRules() const = 0;
    // The category the rules are listed under (a key or a plain text).
    virtual PMString GetCategory() const = 0;
    // The category's parent (empty at the top).
    virtual PMString GetParentCategory() const = 0;
    // A new rule object for the rule ID in `db`, with a reference for the caller; nil for an ID
    // the service does not offer or when nothing can be made.
    virtual IPreflightRuleData* CreateRule(const WideString& ruleID, IDataBase* db) const = 0;
};
