/*
 * Gathers the rule IDs of every preflight rule service into one flat list, pairing each ID with
 * the service that offers it, and creates a rule object by asking the first service whose list
 * holds the ID.
 */
#include "host/services/preflight/PreflightRules.h"

#include "host/core/services/ServiceInterfaces.h"

namespace host {

std::vector<PreflightRule> CollectPreflightRules()
{
    std::vector<PreflightRule> rules;
    for (InterfacePtr<IPreflightRuleService>& service :
         QueryServiceInterfaces<IPreflightRuleService>(kPreflightRuleService)) {
        for (const WideString& ruleID : service->GetAllRules()) {
            rules.push_back({ruleID, service});
        }
    }
    return rules;
}

InterfacePtr<IPreflightRuleData> CreatePreflightRule(const WideString& ruleID, IDataBase* db)
{
    // Rebuilds the whole list on every call, querying each service again; an ID offered twice goes
    // only to the earlier service.
    for (const PreflightRule& rule : CollectPreflightRules()) {
        if (rule.mRuleID == ruleID) {
            return InterfacePtr<IPreflightRuleData>(rule.mService->CreateRule(ruleID, db));
        }
    }
    return InterfacePtr<IPreflightRuleData>();
}

}  // namespace host
