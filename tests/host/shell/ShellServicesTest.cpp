/*
 * Tests the services that the shell test plug-in reaches: the tracker factory, the listing and
 * creation of preflight rules, script requests, the ScriptData value type, and the reference
 * conversion utility. The fixture starts a TestHost with the plug-in linked, so each fixture test
 * sees the plug-in's tracker pairs, rule service and script provider, while the ScriptData test
 * runs without a host. Each test first checks what the plug-in's IDs register or answer, then
 * passes unknown IDs or wrong input and expects null, kInvalidClass or an error code.
 */
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/services/IRefConversionUtils.h"
#include "host/core/session/ISession.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/IDocument.h"
#include "host/services/preflight/PreflightRules.h"
#include "host/services/scripting/ScriptRequests.h"
#include "host/testkit/TestHost.h"
#include "host/ui/tools/ITrackerFactory.h"
#include "tests/host/shell/ShellTestIDs.h"
#include "tests/host/shell/ShellTestPlugIn.h"

#include <gtest/gtest.h>

#include <vector>

using host::TestHost;

class ShellServicesTest : public ::testing::Test {
protected:
    // The plug-in is linked through the options in the initializer, so it is in place before SetUp
    // calls Start.
    ShellServicesTest() : mHost(host::TestHostOptions().LinkPlugIn(GetShellTestPlugIn())) {}

    // An ASSERT in SetUp stops the test body from running when the host fails to start.
    void SetUp() override { ASSERT_TRUE(mHost.Start()); }

    TestHost mHost;
};

TEST_F(ShellServicesTest, TheTrackerFactoryHoldsThePairsAPlugInRegisters)
{
    InterfacePtr<ITrackerFactory> factory(mHost.GetSession(), UseDefaultIID());
    ASSERT_TRUE(factory);
    // The test face's two tools install their pairs too; the plug-in's come in its order.
    std::vector<ITrackerFactory::Installed> installed;
    // Keeps only the plug-in's own tool bosses, so the order checks below see nothing but the
    // plug-in's pairs.
    for (const ITrackerFactory::Installed& pair : factory->GetInstalledTrackers()) {
        if (pair.mToolBoss == kShellTestPlaceToolBoss ||
            pair.mToolBoss == kShellTestFrameToolBoss) {
            installed.push_back(pair);
        }
    }
    // The total is the plug-in's 2 pairs plus the 2 installed by the other tools.
    EXPECT_EQ(factory->GetInstalledTrackers().size(), 4u);
    ASSERT_EQ(installed.size(), 2u);
    // The order follows the InstallTracker calls in the plug-in's Register: the place tool first,
    // then the frame tool.
    EXPECT_EQ(installed[0].mTrackerClass, kToolTrackerClass);
    EXPECT_EQ(installed[0].mToolBoss, kShellTestPlaceToolBoss);
    EXPECT_EQ(installed[0].mTrackerBoss, kShellTestPlaceTrackerBoss);
    EXPECT_EQ(installed[1].mToolBoss, kShellTestFrameToolBoss);
    EXPECT_EQ(installed[1].mTrackerBoss, kShellTestFrameTrackerBoss);

    EXPECT_EQ(factory->GetTrackerBoss(kToolTrackerClass, kShellTestFrameToolBoss),
              kShellTestFrameTrackerBoss);
    // A lookup needs both the tracker class and the tool boss to match, so the same tool under a
    // different class gives kInvalidClass.
    EXPECT_EQ(factory->GetTrackerBoss(ClassID{0x1D004}, kShellTestFrameToolBoss), kInvalidClass);
    // The tracker classes are not defined: nothing can be made.
    EXPECT_EQ(
        InterfacePtr<IPMUnknown>(factory->QueryTracker(kToolTrackerClass, kShellTestPlaceToolBoss))
            .get(),
        nullptr);
    // The registrations ran once: a removed pair stays removed.
    factory->RemoveTracker(kToolTrackerClass, kShellTestPlaceToolBoss);
    // After the removal, 4 − 1 = 3 pairs remain, and the removed pair's lookup gives
    // kInvalidClass.
    EXPECT_EQ(factory->GetInstalledTrackers().size(), 3u);
    EXPECT_EQ(factory->GetTrackerBoss(kToolTrackerClass, kShellTestPlaceToolBoss), kInvalidClass);
}

TEST_F(ShellServicesTest, PreflightRulesAreListedAndMadeInADocumentDataBase)
{
    // The list comes from the plug-in's rule service and keeps the order of its GetAllRules.
    const auto rules = host::CollectPreflightRules();
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].mRuleID, WideString("TEST_Rule_A"));
    EXPECT_EQ(rules[1].mRuleID, WideString("TEST_Rule_B"));

    IDocument* document = mHost.NewDocument();
    ASSERT_NE(document, nullptr);
    IDataBase* db = ::GetDataBase(document);
    InterfacePtr<IPreflightRuleData> rule =
        host::CreatePreflightRule(WideString("TEST_Rule_B"), db);
    ASSERT_TRUE(rule);
    EXPECT_EQ(::GetDataBase(rule), db);
    EXPECT_NE(::GetUID(rule), kInvalidUID);
    EXPECT_EQ(rule->GetRuleID(), WideString("TEST_Rule_B"));
    EXPECT_EQ(rule->GetRuleDescription(), PMString("Checks nothing"));
    EXPECT_EQ(rule->GetRuleSetName(), PMString("Test Rule Set"));
    InterfacePtr<IPreflightRuleDefaults> defaults(rule, UseDefaultIID());
    // CreateRule calls ApplyDefaults when the rule has the defaults interface; a count of 1 shows
    // that it ran once and once only.
    EXPECT_EQ(defaults->GetApplyCount(), 1);

    InterfacePtr<IPreflightParamList> params(rule, UseDefaultIID());
    params->SetParamIDs({PMString("p1")});
    std::vector<PMString> list{PMString("kept")};
    // FillParamList appends the set IDs after what the list already holds, so "kept" stays first
    // and "p1" follows.
    params->FillParamList(list);
    EXPECT_EQ(list, (std::vector<PMString>{PMString("kept"), PMString("p1")}));
    EXPECT_EQ(params->GetFillCount(), 1);

    // IDs must match exactly: a change of case, an unknown ID and an empty ID each give no rule.
    for (const char* other : {"test_rule_b", "TEST_Rule_C", ""}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(host::CreatePreflightRule(WideString(other), db));
    }
    // A known rule ID with no database also gives no rule.
    EXPECT_FALSE(host::CreatePreflightRule(WideString("TEST_Rule_A"), nullptr));
}

TEST_F(ShellServicesTest, AScriptRequestReachesItsProviderAndBringsBackItsAnswers)
{
    ScriptData text;
    text.SetPMString(PMString("hi there"));
    // The provider reads the text parameter and answers the result property with "echo: " put in
    // front of the text.
    host::ScriptAnswer echoed =
        host::CallScriptMethod(kShellTestEchoMethod, {{kShellTestTextParameter, text}});
    EXPECT_EQ(echoed.mError, kSuccess);
    ScriptData expected;
    expected.SetPMString(PMString("echo: hi there"));
    ASSERT_EQ(echoed.mAnswers.size(), 1u);
    EXPECT_EQ(echoed.mAnswers[0].first, kShellTestResultProperty);
    EXPECT_EQ(echoed.mAnswers[0].second, expected);

    struct Row {
        const char* what;
        host::ScriptAnswer answer;
        ErrorCode error;
        std::size_t answers;
    };
    ScriptData number;
    number.SetInt32(7);
    // Each request runs while the array is built, and the loop below only compares errors and
    // answer counts. The number row has one answer, because the provider appends its echo before
    // it returns the type error.
    const Row rows[] = {
        {"no parameter", host::CallScriptMethod(kShellTestEchoMethod, {}),
         kScriptParameterMissingError, 0},
        {"a number",
         host::CallScriptMethod(kShellTestEchoMethod, {{kShellTestTextParameter, number}}),
         kScriptDataTypeError, 1},
        {"unknown method", host::CallScriptMethod(ScriptID{0x78787878}, {}), kScriptNotHandledError,
         0},
        {"property", host::GetScriptProperty(kShellTestProperty), kSuccess, 1},
        {"unknown property", host::GetScriptProperty(ScriptID{0x78787878}), kScriptNotHandledError,
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.answer.mError, row.error);
        EXPECT_EQ(row.answer.mAnswers.size(), row.answers);
    }
    PMString value;
    // rows[3] is the property row, and its one answer holds the text that the provider appends.
    ASSERT_EQ(rows[3].answer.mAnswers[0].second.GetPMString(value), kSuccess);
    EXPECT_EQ(value, PMString("property value"));
}

// A getter of the wrong type returns kScriptDataTypeError and leaves its argument as it was, so 5
// stays 5. Each setter replaces the type held, which is why the last type is kReal.
TEST(ScriptDataTest, AGetterOfAnotherTypeFailsAndLeavesItsArgument)
{
    ScriptData data;
    EXPECT_EQ(data.GetType(), ScriptData::Type::kEmpty);
    data.SetBoolean(kTrue);
    int32 number = 5;
    EXPECT_EQ(data.GetInt32(number), kScriptDataTypeError);
    EXPECT_EQ(number, 5);
    bool16 flag = kFalse;
    EXPECT_EQ(data.GetBoolean(flag), kSuccess);
    EXPECT_EQ(flag, kTrue);
    data.SetReal(2.5);
    PMReal real = 0;
    EXPECT_EQ(data.GetReal(real), kSuccess);
    EXPECT_EQ(real, 2.5);
    EXPECT_EQ(data.GetType(), ScriptData::Type::kReal);
}

TEST_F(ShellServicesTest, TheReferenceConversionUtilityRecordsCallsAndGivesTheSetAnswer)
{
    InterfacePtr<IRefConversionUtils> utils(UtilsBoss::QueryUtils<IRefConversionUtils>());
    ASSERT_TRUE(utils);
    IDocument* document = mHost.NewDocument();
    const UIDRef reference(::GetDataBase(document), UID(7));
    // Before SetAnswer the utility answers 0. Every call is recorded in order with its reference
    // and its from and to values.
    EXPECT_EQ(utils->ConvertReference(reference, 3, 4), 0);
    utils->SetAnswer(0x100000005LL);
    // The set answer comes back as given, even when the value does not fit in 32 bits.
    EXPECT_EQ(utils->ConvertReference(reference, -1, 0), 0x100000005LL);
    ASSERT_EQ(utils->GetCalls().size(), 2u);
    EXPECT_EQ(utils->GetCalls()[0].mReference, reference);
    EXPECT_EQ(utils->GetCalls()[0].mFrom, 3);
    EXPECT_EQ(utils->GetCalls()[0].mTo, 4);
    EXPECT_EQ(utils->GetCalls()[1].mFrom, -1);
}
