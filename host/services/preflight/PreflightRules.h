#pragma once

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/services/preflight/IPreflightRuleData.h"
#include "host/services/preflight/IPreflightRuleService.h"

#include <string>
#include <vector>

class IDataBase;

namespace host {

// The preflight rules of the running host: every rule ID of every provider of
// kPreflightRuleService, with the service that offers it.
struct PreflightRule {
    WideString mRuleID;
    InterfacePtr<IPreflightRuleService> mService;
};

// The rules in the service registry's order, each service's in its own order.
std::vector<PreflightRule> CollectPreflightRules();

// The rule object of the rule ID, made by the first service that lists the ID, in `db`; nil
// when no service lists it or the service makes nothing.
InterfacePtr<IPreflightRuleData> CreatePreflightRule(const WideString& ruleID, IDataBase* db);

}  // namespace host
