#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/services/preflight/IPreflightRuleData.h"
#include "host/services/preflight/IPreflightRuleService.h"
#include "host/services/preflight/IPreflightRuleUI.h"
#include "host/services/preflight/IPreflightRuleVisitor.h"
#include "resources/VLID.h"

// The plug-in's one preflight rule, "ADBE_vl_Rule" of the rule set "InDesign SDK Rule Set": the
// service names it and makes its rule objects, the rule object's UI labels its one parameter,
// and its visitor asks to see nothing, so the rule never reports a finding.

namespace {
const char* const kRuleID = "ADBE_vl_Rule";
const char* const kRuleSetName = "InDesign SDK Rule Set";
const char* const kRuleParameter = "kvlRuleParameter";
}  // namespace

class vlPreflightRuleService : public CPMUnknown<IPreflightRuleService> {
public:
    explicit vlPreflightRuleService(IPMUnknown* boss) : CPMUnknown<IPreflightRuleService>(boss) {}

    std::vector<WideString> GetAllRules() const override { return {WideString(kRuleID)}; }
    PMString GetCategory() const override { return PMString("0x3b7c00kvlCategoryKey"); }
    PMString GetParentCategory() const override { return PMString(""); }

    // A rule object in `db` holding the rule ID, the description key and the rule set's name,
    // its parameters set to their defaults; nil for any other ID (letter case counts).
    IPreflightRuleData* CreateRule(const WideString& ruleID, IDataBase* db) const override
    {
        if (ruleID != WideString(kRuleID)) {
            return nullptr;
        }
        const PMString description("0x3b7c00kvlRuleDescriptionKey");
        IPreflightRuleData* rule = CreateObject2<IPreflightRuleData>(db, kVLPreflightRuleBoss);
        if (rule == nullptr) {
            return nullptr;
        }
        rule->SetRuleID(ruleID);
        rule->SetRuleDescription(description);
        rule->SetRuleSetName(PMString(kRuleSetName));
        InterfacePtr<IPreflightRuleDefaults> defaults(rule, UseDefaultIID());
        if (defaults) {
            defaults->ApplyDefaults();
        }
        return rule;
    }
};

class vlPreflightRuleUI : public CPMUnknown<IPreflightRuleUI> {
public:
    explicit vlPreflightRuleUI(IPMUnknown* boss) : CPMUnknown<IPreflightRuleUI>(boss) {}

    IPMUnknown* QueryParamEditor(IPMUnknown*) override { return nullptr; }
    int32 GetEditorWidth() const override { return 0; }
    int32 GetEditorHeight() const override { return 0; }
    int32 ValidateParamValue(const PMString&, const PMString&) const override { return 0; }

    // The label key of the rule's parameter; any other ID labels itself.
    PMString GetParamLabel(const PMString& paramID) const override
    {
        if (paramID == PMString(kRuleParameter)) {
            return PMString("0x3b7c00kvlRuleParameterLabel");
        }
        return paramID;
    }

    int32 GetParamOrder(const PMString&) const override { return -1; }
    int32 GetParamMinimum(const PMString&) const override { return 0; }
    int32 GetParamMaximum(const PMString&) const override { return 0; }
    int32 GetParamStep(const PMString&) const override { return 0; }
    PMString GetFirstGroupName() const override { return PMString(""); }
    void GetParamGroup(int32, PMString& groupName) const override
    {
        groupName = GetFirstGroupName();
    }

    // The rule's parameters are all in its first (unnamed) group: the rule object's parameter
    // list fills them in.
    bool GetGroupParams(const PMString& groupName, std::vector<PMString>& paramIDs) const override
    {
        if (groupName != GetFirstGroupName()) {
            return false;
        }
        InterfacePtr<IPreflightParamList> params(this, UseDefaultIID());
        if (!params) {
            return false;
        }
        params->FillParamList(paramIDs);
        return !paramIDs.empty();
    }

    PMString GetRuleTip() const override { return PMString(""); }
};

class vlPreflightRuleVisitor : public CPMUnknown<IPreflightRuleVisitor> {
public:
    explicit vlPreflightRuleVisitor(IPMUnknown* boss) : CPMUnknown<IPreflightRuleVisitor>(boss) {}

    std::vector<ClassID> GetClassesToVisit() const override { return {}; }
    void BeginVisit(IPMUnknown*) override {}
    void Visit(IPMUnknown*) override {}
    void EndVisit(IPMUnknown*) override {}
    int32 GetFindingCount() const override { return 0; }
};

CREATE_PMINTERFACE(vlPreflightRuleService, kvlPreflightRuleServiceImpl);
CREATE_PMINTERFACE(vlPreflightRuleUI, kvlPreflightRuleUIImpl);
CREATE_PMINTERFACE(vlPreflightRuleVisitor, kvlPreflightRuleVisitorImpl);
