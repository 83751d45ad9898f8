/*
 * Builds the shell test plug-in that the host tests link: two action components, a tracker
 * registration, a preflight rule service and a script provider, each registered in one factory
 * list and bound to a class through the interface tables. The components record each action they
 * perform and each state they are asked for in gShellTestLog, and take the custom action's
 * enabling from gShellTestEnabled, so a test can set the flag, drive the action manager and then
 * read the log. The relay action performs the other component's action through the application's
 * action manager, so one action call passes into a second component. A second plug-in has only an
 * action table, holding a repeated ID, the ID 0 and an action of an undefined class.
 */
#include "tests/host/shell/ShellTestPlugIn.h"

#include "host/core/objectmodel/ClassDefinition.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/services/CServiceProvider.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/services/preflight/IPreflightRuleData.h"
#include "host/services/preflight/IPreflightRuleService.h"
#include "host/services/scripting/CScriptProvider.h"
#include "host/services/scripting/IScriptRequestData.h"
#include "host/ui/actions/ActionStateList.h"
#include "host/ui/actions/CActionComponent.h"
#include "host/ui/actions/IActionManager.h"
#include "host/ui/tools/ITrackerFactory.h"
#include "host/ui/tools/ITrackerRegister.h"
#include "tests/host/shell/ShellTestIDs.h"

#include "host/ui/actions/ActionDefinition.h"
#include <algorithm>
#include <sstream>

// This file only appends to the log and never clears it.
std::string gShellTestLog;
bool gShellTestEnabled = false;

static FactoryList gShellTestFactoryList;

namespace {

// Gives the action ID and whether the context is the session's active context; both components put
// this text in the log.
std::string describeShellTestPlugIn(ActionID action, IActiveContext* context)
{
    std::ostringstream out;
    out << action
        << (context == GetExecutionContextSession()->GetActiveContext() ? " active-context"
                                                                        : " other-context");
    return out.str();
}

class ShellTestComponent final : public CActionComponent {
public:
    explicit ShellTestComponent(IPMUnknown* boss) : CActionComponent(boss) {}

    // Logs every action it is asked about, but sets a state only for kShellTestCustomAction, so
    // the silent action keeps whatever state the list already holds.
    void UpdateActionStates(IActiveContext*, ActionStateList* list, GSysPoint, IPMUnknown*) override
    {
        for (int32 i = 0; i < list->Length(); ++i) {
            std::ostringstream entry;
            entry << "state " << list->GetNthAction(i) << "; ";
            gShellTestLog += entry.str();
            if (list->GetNthAction(i) == kShellTestCustomAction) {
                list->SetNthActionState(i, gShellTestEnabled ? int16{kEnabledAction}
                                                             : int16{kDisabled_Unselected});
            }
        }
    }

    // Logs every action with its context, and only the relay action goes on past the log.
    void DoAction(IActiveContext* context, ActionID action, GSysPoint, IPMUnknown*) override
    {
        gShellTestLog += "do " + describeShellTestPlugIn(action, context) + "; ";
        if (action != kShellTestRelayAction) {
            return;
        }
        InterfacePtr<IApplication> application(GetExecutionContextSession()->QueryApplication());
        InterfacePtr<IActionManager> actions(application, UseDefaultIID());
        // The context is passed on with no mouse point and no widget, so when the relay ran in the
        // active context the other component logs "active-context no-point no-widget".
        actions->PerformAction(context, kShellTestOtherAction, kInvalidMousePoint, nullptr);
    }
};

class ShellTestOtherComponent final : public CActionComponent {
public:
    explicit ShellTestOtherComponent(IPMUnknown* boss) : CActionComponent(boss) {}

    // Disables every action it is asked about, whatever gShellTestEnabled holds.
    void UpdateActionStates(IActiveContext*, ActionStateList* list, GSysPoint, IPMUnknown*) override
    {
        for (int32 i = 0; i < list->Length(); ++i) {
            list->SetNthActionState(i, kDisabled_Unselected);
        }
    }

    void DoAction(IActiveContext* context, ActionID action, GSysPoint mousePoint,
                  IPMUnknown* widget) override
    {
        // Each entry reads "other <action> <context>", followed by whether a mouse point and a
        // widget came with the call.
        gShellTestLog += "other " + describeShellTestPlugIn(action, context) +
                         (mousePoint == kInvalidMousePoint ? " no-point" : " point") +
                         (widget ? " widget" : " no-widget") + "; ";
    }
};

class TrackerProvider final : public CServiceProvider {
public:
    explicit TrackerProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
    // Marks the boss as a tracker-register service; the ITrackerRegister on the same boss, paired
    // in kTrackerRegisterInterfaces, does the installing.
    ServiceID GetServiceID() override { return kTrackerRegisterService; }
};

class TestTrackerRegister final : public CPMUnknown<ITrackerRegister> {
public:
    explicit TestTrackerRegister(IPMUnknown* boss) : CPMUnknown<ITrackerRegister>(boss) {}

    // Installs the two pairs under kToolTrackerClass in this order, which is the order the factory
    // test expects. The tracker bosses are not in kShellTestPlugInClasses, so no tracker can be
    // made from them.
    void Register(ITrackerFactory* factory) override
    {
        factory->InstallTracker(kToolTrackerClass, kShellTestPlaceToolBoss,
                                kShellTestPlaceTrackerBoss);
        factory->InstallTracker(kToolTrackerClass, kShellTestFrameToolBoss,
                                kShellTestFrameTrackerBoss);
    }
};

class RuleProvider final : public CServiceProvider {
public:
    explicit RuleProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
    // Marks the boss as a preflight rule service; TestRuleService on the same boss supplies the
    // rules.
    ServiceID GetServiceID() override { return kPreflightRuleService; }
};

// Two rules; a created rule gets its ID, a description, the rule set "Test Rule Set", and the
// defaults call.
class TestRuleService final : public CPMUnknown<IPreflightRuleService> {
public:
    explicit TestRuleService(IPMUnknown* boss) : CPMUnknown<IPreflightRuleService>(boss) {}

    // Gives a fixed list in this order, and CreateRule accepts only these IDs.
    std::vector<WideString> GetAllRules() const override
    {
        return {WideString("TEST_Rule_A"), WideString("TEST_Rule_B")};
    }
    PMString GetCategory() const override { return PMString("Test category"); }
    PMString GetParentCategory() const override { return PMString(""); }

    // Gives null for an ID that is not an exact match in GetAllRules, and null when the object
    // cannot be made in db. Otherwise it returns the new rule, and the reference from
    // CreateObject2 passes to the caller.
    IPreflightRuleData* CreateRule(const WideString& ruleID, IDataBase* db) const override
    {
        const auto rules = GetAllRules();
        if (std::find(rules.begin(), rules.end(), ruleID) == rules.end()) {
            return nullptr;
        }
        IPreflightRuleData* rule = CreateObject2<IPreflightRuleData>(db, kShellTestRuleBoss);
        if (!rule) {
            return nullptr;
        }
        rule->SetRuleID(ruleID);
        rule->SetRuleDescription(PMString("Checks nothing"));
        rule->SetRuleSetName(PMString("Test Rule Set"));
        // ApplyDefaults runs only after the ID, description and set name are set, and it is
        // skipped when the boss has no defaults interface.
        InterfacePtr<IPreflightRuleDefaults> defaults(rule, UseDefaultIID());
        if (defaults) {
            defaults->ApplyDefaults();
        }
        return rule;
    }
};

class ScriptService final : public CServiceProvider {
public:
    explicit ScriptService(IPMUnknown* boss) : CServiceProvider(boss) {}
    // Marks the boss as a script provider service, served by TestScriptProvider on the same boss.
    ServiceID GetServiceID() override { return kScriptProviderService; }
};

class TestScriptProvider final : public CScriptProvider {
public:
    explicit TestScriptProvider(IPMUnknown* boss) : CScriptProvider(boss) {}

    // Other method IDs go to the base class. For the echo method, a missing parameter returns the
    // read error with no answer; any parameter that is read gets an echo appended. Text "hi there"
    // answers "echo: hi there", while a number gives "echo: " and kScriptDataTypeError.
    ErrorCode HandleMethod(ScriptID methodID, IScriptRequestData* data, IScript* target) override
    {
        if (methodID != kShellTestEchoMethod) {
            return CScriptProvider::HandleMethod(methodID, data, target);
        }
        ScriptData parameter;
        const ErrorCode read = data->ExtractRequestData(kShellTestTextParameter, parameter);
        if (read != kSuccess) {
            return read;
        }
        PMString text;
        const ErrorCode asText = parameter.GetPMString(text);
        ScriptData answer;
        answer.SetPMString(PMString("echo: " + text.GetUTF8String()));
        data->AppendReturnData(target, kShellTestResultProperty, answer);
        // This is returned after the answer is appended, so the caller gets both the error and the
        // answer.
        return asText;
    }

    ErrorCode AccessProperty(ScriptID propertyID, IScriptRequestData* data,
                             IScript* parent) override
    {
        if (propertyID != kShellTestProperty) {
            return CScriptProvider::AccessProperty(propertyID, data, parent);
        }
        // Only a get of the property is handled; any other access fails.
        if (!data->IsPropertyGet()) {
            return kFailure;
        }
        ScriptData answer;
        answer.SetPMString(PMString("property value"));
        data->AppendReturnData(parent, propertyID, answer);
        return kSuccess;
    }
};

}  // namespace

// Ties each implementation class to its ImplementationID in the plug-in's factory list; the
// interface tables below refer to these IDs.
VL_REGISTER_IMPLEMENTATION(gShellTestFactoryList, ShellTestComponent, kShellTestComponentImpl);
VL_REGISTER_IMPLEMENTATION(gShellTestFactoryList, ShellTestOtherComponent,
                           kShellTestOtherComponentImpl);
VL_REGISTER_IMPLEMENTATION(gShellTestFactoryList, TrackerProvider, kShellTestTrackerProviderImpl);
VL_REGISTER_IMPLEMENTATION(gShellTestFactoryList, TestTrackerRegister,
                           kShellTestTrackerRegisterImpl);
VL_REGISTER_IMPLEMENTATION(gShellTestFactoryList, RuleProvider, kShellTestRuleProviderImpl);
VL_REGISTER_IMPLEMENTATION(gShellTestFactoryList, TestRuleService, kShellTestRuleServiceImpl);
VL_REGISTER_IMPLEMENTATION(gShellTestFactoryList, ScriptService, kShellTestScriptServiceImpl);
VL_REGISTER_IMPLEMENTATION(gShellTestFactoryList, TestScriptProvider, kShellTestScriptProviderImpl);

static constexpr InterfaceEntry kComponentInterfaces[] = {
    {IID_IACTIONCOMPONENT, kShellTestComponentImpl},
};
static constexpr InterfaceEntry kOtherComponentInterfaces[] = {
    {IID_IACTIONCOMPONENT, kShellTestOtherComponentImpl},
};
// Each service boss pairs a service-provider implementation with the interface it serves.
static constexpr InterfaceEntry kTrackerRegisterInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kShellTestTrackerProviderImpl},
    {IID_ITRACKERREGISTER, kShellTestTrackerRegisterImpl},
};
static constexpr InterfaceEntry kRuleServiceInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kShellTestRuleProviderImpl},
    {IID_IPREFLIGHTRULESERVICE, kShellTestRuleServiceImpl},
};
// The rule boss is made from kPreflight implementations, which give it the three interfaces that
// the rule test queries.
static constexpr InterfaceEntry kRuleInterfaces[] = {
    {IID_IPREFLIGHTRULEDATA, kPreflightRuleDataImpl},
    {IID_IPREFLIGHTRULEDEFAULTS, kPreflightRuleDefaultsImpl},
    {IID_IPREFLIGHTPARAMLIST, kPreflightParamListImpl},
};
static constexpr InterfaceEntry kScriptProviderInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kShellTestScriptServiceImpl},
    {IID_ISCRIPTPROVIDER, kShellTestScriptProviderImpl},
};
static constexpr ClassDefinition kShellTestPlugInClasses[] = {
    {kShellTestComponentBoss, kInvalidClass, kComponentInterfaces},
    {kShellTestOtherComponentBoss, kInvalidClass, kOtherComponentInterfaces},
    {kShellTestTrackerRegisterBoss, kInvalidClass, kTrackerRegisterInterfaces},
    {kShellTestRuleServiceBoss, kInvalidClass, kRuleServiceInterfaces},
    {kShellTestRuleBoss, kInvalidClass, kRuleInterfaces},
    {kShellTestScriptProviderBoss, kInvalidClass, kScriptProviderInterfaces},
};

// Four actions belong to kShellTestComponentBoss and one to kShellTestOtherComponentBoss. The
// custom, silent and other actions have custom enabling, so their component's UpdateActionStates
// sets their state.
static constexpr ActionDefinition kActions[] = {
    {kShellTestCustomAction, kShellTestComponentBoss, "Custom action", "Main:Test",
     ActionEnabling::kCustomEnabling},
    {kShellTestPlainAction, kShellTestComponentBoss, "Plain action", "Main:Test",
     ActionEnabling::kAlwaysEnabled},
    {kShellTestSilentAction, kShellTestComponentBoss, "Silent action", "Main:Test",
     ActionEnabling::kCustomEnabling},
    {kShellTestRelayAction, kShellTestComponentBoss, "Relay action", "Main:Test",
     ActionEnabling::kAlwaysEnabled},
    {kShellTestOtherAction, kShellTestOtherComponentBoss, "Other action", "",
     ActionEnabling::kCustomEnabling},
};

static constexpr PluginResources kShellTestPlugInResources =
    PluginResources().Classes(kShellTestPlugInClasses).Actions(kActions);

// This is a single static instance, and GetShellTestPlugIn returns its address, so every caller
// gets the same plug-in.
static PlugIn sShellTestPlugIn(kShellTestPluginID, gShellTestFactoryList, kShellTestPlugInResources,
                               nullptr);

const PlugIn* GetShellTestPlugIn()
{
    return &sShellTestPlugIn;
}

static FactoryList gBrokenFactoryList;
// The first two entries share one ID, the third uses ID 0, and the fourth names a class that is
// not in kShellTestPlugInClasses.
static constexpr ActionDefinition kBrokenActions[] = {
    {ActionID{0x7A0001}, kShellTestComponentBoss, "First", "", ActionEnabling::kAlwaysEnabled},
    {ActionID{0x7A0001}, kShellTestComponentBoss, "Again", "", ActionEnabling::kAlwaysEnabled},
    {ActionID{0}, kShellTestComponentBoss, "Zero", "", ActionEnabling::kAlwaysEnabled},
    {ActionID{0x7A0002}, ClassID{0x7A0099}, "Nowhere", "", ActionEnabling::kAlwaysEnabled},
};
static constexpr PluginResources kBrokenResources = PluginResources().Actions(kBrokenActions);
// This plug-in has its own factory list, with nothing registered in this file, and only an action
// table as its resources.
static PlugIn sBrokenPlugIn(PluginID{0x7A0000}, gBrokenFactoryList, kBrokenResources, nullptr);

const PlugIn* GetBrokenActionsPlugIn()
{
    return &sBrokenPlugIn;
}
