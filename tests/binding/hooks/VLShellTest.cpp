/*
 * Starts a test host with the plug-in linked and checks each way the host reaches it. These are
 * the menu actions performed through the action manager, the tracker factory, the preflight rule
 * service and its rule object, the script provider's method and property, and the reference
 * converter. Perform returns the modal records that appeared during one action, each as kind and
 * text, so a case compares only its own alerts. Several tests create objects directly by class and
 * interface ID. They check results against the host's recorded modals or the calls the utility
 * recorded.
 */
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/services/IRefConversionUtils.h"
#include "host/core/services/IReferenceConverter.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/IDocument.h"
#include "host/services/preflight/IPreflightRuleUI.h"
#include "host/services/preflight/IPreflightRuleVisitor.h"
#include "host/services/preflight/PreflightRules.h"
#include "host/services/scripting/IScriptProvider.h"
#include "host/services/scripting/IScriptRequestData.h"
#include "host/services/scripting/ScriptRequests.h"
#include "host/testkit/DialogRobot.h"
#include "host/testkit/TestHost.h"
#include "host/ui/ModalInteractions.h"
#include "host/ui/actions/ActionStateList.h"
#include "host/ui/actions/IActionManager.h"
#include "host/ui/tools/ITrackerFactory.h"
#include "resources/VLID.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// The plug-in shell as the host reaches it: the main menu's actions, the tracker registration,
// the preflight rule, the script provider and the reference converter.
class VLShellTest : public ::testing::Test {
protected:
    // The plug-in is linked through the host options, so starting the host loads it.
    VLShellTest() : mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn())) {}

    // Start is asserted so no test runs against a host that failed to start.
    void SetUp() override { ASSERT_TRUE(mHost.Start()); }
    void TearDown() override { mHost.Stop(); }

    // Performs the action through the action manager (whatever its state); the alerts it
    // showed, as "kind: text".
    std::vector<std::string> Perform(ActionID action)
    {
        InterfacePtr<IApplication> application(mHost.GetSession()->QueryApplication());
        InterfacePtr<IActionManager> actions(application, UseDefaultIID());
        // Records already present are skipped, so only the alerts of this action are returned.
        const std::size_t before = mHost.GetModals().GetRecords().size();
        // The action runs through the manager in the session's active context, whatever its
        // enabled state.
        mHost.Call([&] { actions->PerformAction(mHost.GetSession()->GetActiveContext(), action); });
        std::vector<std::string> shown;
        const auto& records = mHost.GetModals().GetRecords();
        for (std::size_t i = before; i < records.size(); ++i) {
            std::ostringstream line;
            line << records[i].mKind << ": " << records[i].mText;
            shown.push_back(line.str());
        }
        return shown;
    }

    host::TestHost mHost;
};

TEST_F(VLShellTest, TheMenuActionsShowTheAboutBoxAndTheDebugAlerts)
{
    const std::string about = "modal alert: Versolin catalogue layout plug-in";
    struct Case {
        uint32 offset;
        std::vector<std::string> shown;
    } const cases[] = {
        {0x00, {about}},
        {0x03, {about}},
        {0x14, {"information alert: DEBUG CMD 01"}},
        {0x15, {"information alert: DEBUG CMD 02"}},
        {0x16, {"information alert: DEBUG CMD 03"}},
        // No view resource holds these dialogs: nothing opens (a modal one would fail the test).
        {0x04, {}},
        {0x0C, {}},
        // The difference check dialog opens modally (cancelled below) and shows no alert.
        {0x0D, {}},
        // No data-file list panel: nothing happens.
        {0xC0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        bool opened = false;
        // Only offset 0x0D opens a dialog. The robot cancels it and notes that it opened, and the
        // check below fails if any other offset opened it.
        if (c.offset == 0x0D) {
            mHost.Expect(kvlDialog3400ViewRsrcID, [&](host::DialogRobot& dialog) {
                opened = true;
                dialog.Cancel();
            });
        }
        // Each action ID is kVLPrefix plus the case's offset.
        EXPECT_EQ(Perform(ActionID(kVLPrefix + c.offset)), c.shown);
        EXPECT_EQ(opened, c.offset == 0x0D);
    }
    // The first record is the about box from the first case.
    const host::ModalRecord& aboutBox = mHost.GetModals().GetRecords().front();
    EXPECT_EQ(aboutBox.mMessage, "0x3b7c00kvlAboutBoxStringKey");
    EXPECT_EQ(aboutBox.mButtons, std::vector<std::string>{"OK"});
    EXPECT_EQ(aboutBox.mDefaultButton, 1);
    EXPECT_EQ(aboutBox.mIconType, 1);
}

TEST_F(VLShellTest, TheComponentDoesNothingForActionsItDoesNotKnow)
{
    InterfacePtr<IApplication> application(mHost.GetSession()->QueryApplication());
    InterfacePtr<IActionManager> actions(application, UseDefaultIID());
    // The component is looked up by the about action's ID and then given other offsets directly,
    // without the manager.
    InterfacePtr<IActionComponent> component(actions->QueryActionComponent(kvlAboutActionID));
    ASSERT_TRUE(component);
    // A document is open, so actions that need one have a context to act in.
    mHost.NewDocument();
    const std::size_t before = mHost.GetModals().GetRecords().size();
    // Offsets around and beyond the known ones: none may show any modal.
    for (uint32 offset : {0x01u, 0x02u, 0x05u, 0x08u, 0x0Bu, 0x17u, 0xBFu, 0xC1u}) {
        SCOPED_TRACE(offset);
        mHost.Call([&] {
            component->DoAction(mHost.GetSession()->GetActiveContext(),
                                ActionID(kVLPrefix + offset), kInvalidMousePoint, nullptr);
        });
    }
    EXPECT_EQ(mHost.GetModals().GetRecords().size(), before);
}

TEST_F(VLShellTest, ThePasteActionsAreDisabledWithoutADocument)
{
    InterfacePtr<IApplication> application(mHost.GetSession()->QueryApplication());
    InterfacePtr<IActionManager> actions(application, UseDefaultIID());
    // Offsets 0x0E through 0x13 are the paste actions, checked with no document open after Start.
    for (uint32 offset = 0x0E; offset <= 0x13; ++offset) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(mHost.Call([&] {
            return actions->UpdateActionState(mHost.GetSession()->GetActiveContext(),
                                              ActionID(kVLPrefix + offset));
        }),
                  kDisabled_Unselected);
    }
    // Chosen as from the menu, they are refused.
    EXPECT_EQ(mHost.Call([&] {
        // Choosing goes through the state check, so the disabled action is refused rather than
        // run.
        return actions->ChooseAction(mHost.GetSession()->GetActiveContext(),
                                     kvlPasteDropRecordLinksActionID);
    }),
              IActionManager::ChooseResult::kDisabled);
}

TEST_F(VLShellTest, TheTrackerFactoryHoldsTheTwoToolTrackerPairs)
{
    InterfacePtr<ITrackerFactory> factory(mHost.GetSession(), UseDefaultIID());
    ASSERT_TRUE(factory);
    // Each of the two tools maps to its own tracker under kToolTrackerClass.
    EXPECT_EQ(factory->GetTrackerBoss(kToolTrackerClass, kVLTmplPlaceToolBoss),
              kVLTmplPlaceTrackerBoss);
    EXPECT_EQ(factory->GetTrackerBoss(kToolTrackerClass, kVLLayoutFrameToolBoss),
              kVLLayoutFrameTrackerBoss);
    // Any other tracker class finds no tracker, even for a known tool.
    EXPECT_EQ(factory->GetTrackerBoss(ClassID{0x1D004}, kVLTmplPlaceToolBoss), kInvalidClass);
}

TEST_F(VLShellTest, ThePreflightRuleServiceListsItsRuleAndMakesItsRuleObjects)
{
    std::vector<WideString> ours;
    for (const host::PreflightRule& rule : host::CollectPreflightRules()) {
        // Rules are picked out by the plug-in's category key, so rules from other services are
        // ignored.
        if (rule.mService->GetCategory() == PMString("0x3b7c00kvlCategoryKey")) {
            ours.push_back(rule.mRuleID);
        }
    }
    // Exactly one rule ID is listed under that category.
    EXPECT_EQ(ours, std::vector<WideString>{WideString("ADBE_vl_Rule")});

    // The rule object is made in a new document's database and must belong to it.
    IDataBase* db = ::GetDataBase(mHost.NewDocument());
    InterfacePtr<IPreflightRuleData> rule =
        host::CreatePreflightRule(WideString("ADBE_vl_Rule"), db);
    ASSERT_TRUE(rule);
    EXPECT_EQ(::GetDataBase(rule), db);
    EXPECT_EQ(rule->GetRuleID(), WideString("ADBE_vl_Rule"));
    EXPECT_EQ(rule->GetRuleDescription(), PMString("0x3b7c00kvlRuleDescriptionKey"));
    EXPECT_EQ(rule->GetRuleSetName(), PMString("InDesign SDK Rule Set"));
    InterfacePtr<IPreflightRuleDefaults> defaults(rule, UseDefaultIID());
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->GetApplyCount(), 1);
    // Rule IDs must match exactly: other case, a trailing space and the empty string all make no
    // rule object.
    for (const char* other : {"adbe_vl_rule", "ADBE_VL_RULE", "ADBE_vl_Rule ", ""}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(host::CreatePreflightRule(WideString(other), db));
    }
    // A null database makes no rule object either.
    EXPECT_FALSE(host::CreatePreflightRule(WideString("ADBE_vl_Rule"), nullptr));
}

TEST_F(VLShellTest, TheRuleObjectLabelsItsParameterAndVisitsNothing)
{
    IDataBase* db = ::GetDataBase(mHost.NewDocument());
    InterfacePtr<IPreflightRuleData> rule =
        host::CreatePreflightRule(WideString("ADBE_vl_Rule"), db);
    ASSERT_TRUE(rule);
    InterfacePtr<IPreflightRuleUI> ui(rule, UseDefaultIID());
    ASSERT_TRUE(ui);
    struct Label {
        const char* id;
        const char* label;
    } const labels[] = {
        {"kvlRuleParameter", "0x3b7c00kvlRuleParameterLabel"},
        {"kvlRuleParameter2", "kvlRuleParameter2"},
        {"KVLRULEPARAMETER", "KVLRULEPARAMETER"},
        {"", ""},
    };
    // Only the exact parameter ID has a label key; any other ID, the empty one included, comes
    // back as it is.
    for (const Label& label : labels) {
        SCOPED_TRACE(label.id);
        EXPECT_EQ(ui->GetParamLabel(PMString(label.id)), PMString(label.label));
    }
    EXPECT_EQ(ui->GetParamOrder(PMString("kvlRuleParameter")), -1);
    EXPECT_EQ(ui->ValidateParamValue(PMString("kvlRuleParameter"), PMString("x")), 0);
    EXPECT_EQ(InterfacePtr<IPMUnknown>(ui->QueryParamEditor(nullptr)).get(), nullptr);
    // The group string starts non-empty to show that GetParamGroup empties it.
    PMString group("filled");
    ui->GetParamGroup(3, group);
    EXPECT_TRUE(group.IsEmpty());
    EXPECT_TRUE(ui->GetRuleTip().IsEmpty());

    // The first (unnamed) group lists what the rule object's parameter list holds.
    std::vector<PMString> params;
    // With an empty parameter list the unnamed group answers false. Once the list holds an ID, it
    // answers true and copies the IDs out.
    EXPECT_FALSE(ui->GetGroupParams(PMString(""), params));
    InterfacePtr<IPreflightParamList> list(rule, UseDefaultIID());
    list->SetParamIDs({PMString("kvlRuleParameter")});
    EXPECT_TRUE(ui->GetGroupParams(PMString(""), params));
    EXPECT_EQ(params, std::vector<PMString>{PMString("kvlRuleParameter")});
    std::vector<PMString> kept{PMString("kept")};
    // A named group answers false and leaves the given vector as it was.
    EXPECT_FALSE(ui->GetGroupParams(PMString("Other"), kept));
    EXPECT_EQ(kept, std::vector<PMString>{PMString("kept")});
    // Each of the two unnamed-group calls filled from the list; the named-group call did not.
    EXPECT_EQ(list->GetFillCount(), 2);

    InterfacePtr<IPreflightRuleVisitor> visitor(rule, UseDefaultIID());
    ASSERT_TRUE(visitor);
    // The visitor visits no classes, and an empty visit finds nothing.
    EXPECT_TRUE(visitor->GetClassesToVisit().empty());
    visitor->BeginVisit(nullptr);
    visitor->EndVisit(nullptr);
    EXPECT_EQ(visitor->GetFindingCount(), 0);
}

namespace {
constexpr ScriptID kSpeak{0x6553706B};      // 'eSpk'
constexpr ScriptID kSpeakText{0x70536564};  // 'pSed'
constexpr ScriptID kResponse{0x70527370};   // 'pRsp'

// Wraps a C string as script data holding a PMString.
ScriptData Text(const char* text)
{
    ScriptData data;
    data.SetPMString(PMString(text));
    return data;
}
}  // namespace

TEST_F(VLShellTest, TheScriptMethodShowsItsParameterAndThePropertyAnswers)
{
    struct Case {
        const char* what;
        host::ScriptParameters parameters;
        ErrorCode error;
        std::vector<std::string> shown;
    };
    ScriptData number;
    number.SetInt32(4);
    const Case cases[] = {
        {"text", {{kSpeakText, Text("Hello there")}}, kSuccess, {"Hello there"}},
        // A key is shown as it is, not translated.
        {"key",
         {{kSpeakText, Text("0x3b7c00kvlAboutBoxStringKey")}},
         kSuccess,
         {"0x3b7c00kvlAboutBoxStringKey"}},
        {"empty", {{kSpeakText, Text("")}}, kSuccess, {""}},
        {"no parameter", {}, kScriptParameterMissingError, {}},
        {"a number", {{kSpeakText, number}}, kScriptDataTypeError, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = mHost.GetModals().GetRecords().size();
        // The method returns no data; what it does is show its parameter in an information alert.
        const host::ScriptAnswer answer =
            mHost.Call([&] { return host::CallScriptMethod(kSpeak, c.parameters); });
        EXPECT_EQ(answer.mError, c.error);
        EXPECT_TRUE(answer.mAnswers.empty());
        std::vector<std::string> shown;
        const auto& records = mHost.GetModals().GetRecords();
        for (std::size_t i = before; i < records.size(); ++i) {
            EXPECT_EQ(records[i].mKind, host::ModalKind::kInformationAlert);
            shown.push_back(records[i].mText);
        }
        EXPECT_EQ(shown, c.shown);
    }

    // The response property answers a single value, a fixed reply text.
    const host::ScriptAnswer response = host::GetScriptProperty(kResponse);
    EXPECT_EQ(response.mError, kSuccess);
    ASSERT_EQ(response.mAnswers.size(), 1u);
    EXPECT_EQ(response.mAnswers[0].first, kResponse);
    EXPECT_EQ(response.mAnswers[0].second, Text("Hello back to you"));
    // IDs next to the provider's own property and method are not handled.
    EXPECT_EQ(host::GetScriptProperty(ScriptID{0x70527371}).mError, kScriptNotHandledError);
    EXPECT_EQ(host::CallScriptMethod(ScriptID{0x6553706C}, {}).mError, kScriptNotHandledError);
}

TEST_F(VLShellTest, TheResponsePropertyCannotBeWritten)
{
    // The provider and request are made directly, so the property can be reached with a set
    // request that scripting would not send through the tests' helpers.
    InterfacePtr<IScriptProvider> provider(static_cast<IScriptProvider*>(
        CreateObject(host::ObjectModel::Current(), kVLScriptProviderBoss, IID_ISCRIPTPROVIDER)));
    InterfacePtr<IScriptRequestData> request(static_cast<IScriptRequestData*>(
        CreateObject(host::ObjectModel::Current(), kScriptRequestBoss, IID_ISCRIPTREQUESTDATA)));
    ASSERT_TRUE(provider);
    ASSERT_TRUE(request);
    request->SetAccessKind(IScriptRequestData::AccessKind::kSetProperty);
    // Setting the response is refused and returns nothing, while getting it returns one value.
    EXPECT_EQ(provider->AccessProperty(kResponse, request, nullptr), kFailure);
    EXPECT_TRUE(request->GetReturnData().empty());
    request->SetAccessKind(IScriptRequestData::AccessKind::kGetProperty);
    EXPECT_EQ(provider->AccessProperty(kResponse, request, nullptr), kSuccess);
    EXPECT_EQ(request->GetReturnData().size(), 1u);
}

TEST_F(VLShellTest, TheReferenceConverterClaimsItsIDAndPassesConversionsThrough)
{
    InterfacePtr<IReferenceConverter> converter(static_cast<IReferenceConverter*>(CreateObject(
        host::ObjectModel::Current(), kVLDtFldReferenceConverterBoss, IID_IREFERENCECONVERTER)));
    ASSERT_TRUE(converter);
    struct Claim {
        uint32 id;
        bool claimed;
    } const claims[] = {
        {kVLPrefix + 0x17, true},
        {kVLPrefix + 0x16, false},
        {kVLPrefix + 0x18, false},
        {0x17, false},
        {0, false},
    };
    // Only kVLPrefix + 0x17 is claimed; its neighbours, the bare offset and zero are not.
    for (const Claim& claim : claims) {
        SCOPED_TRACE(claim.id);
        EXPECT_EQ(converter->IsSupportedID(claim.id), claim.claimed);
    }

    InterfacePtr<IRefConversionUtils> utils(UtilsBoss::QueryUtils<IRefConversionUtils>());
    ASSERT_TRUE(utils);
    IDataBase* db = ::GetDataBase(mHost.NewDocument());
    struct Conversion {
        int64 answer;
        int32 from;
        int32 to;
        int32 result;
    } const conversions[] = {
        {0, 3, 4, 0},
        {42, -1, 7, 42},
        {0x100000005LL, 0, 0, 5},
        {-1, 2, 1, -1},
    };
    for (const Conversion& c : conversions) {
        SCOPED_TRACE(c.answer);
        // The utility answers 64 bits and the converter returns them narrowed to 32, so
        // 0x100000005 becomes 5 and -1 stays -1.
        utils->SetAnswer(c.answer);
        const std::size_t calls = utils->GetCalls().size();
        // Each conversion forwards the database, the UID and the from and to values to the utility
        // exactly once.
        EXPECT_EQ(converter->ConvertReference(db, UID(9), c.from, c.to), c.result);
        ASSERT_EQ(utils->GetCalls().size(), calls + 1);
        EXPECT_EQ(utils->GetCalls().back().mReference, UIDRef(db, UID(9)));
        EXPECT_EQ(utils->GetCalls().back().mFrom, c.from);
        EXPECT_EQ(utils->GetCalls().back().mTo, c.to);
    }
    utils->SetAnswer(77);
    // Even with an answer of 77 set, the other conversion calls answer 0 without reaching the
    // utility, so the call count stays at the four conversions above.
    EXPECT_EQ(converter->GetConversionCount(1, 2), 0);
    EXPECT_EQ(converter->PrepareConversion(db, 1, 2), 0);
    EXPECT_EQ(converter->FinishConversion(db, 1, 2), 0);
    EXPECT_EQ(converter->ConvertTable(db, 1, 2), 0);
    EXPECT_EQ(converter->GetConvertedReference(db, UID(9)), 0);
    EXPECT_EQ(utils->GetCalls().size(), 4u);
}
