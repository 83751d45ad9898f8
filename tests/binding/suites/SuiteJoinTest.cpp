/*
 * Tests how the abstract IvlSuite and IvlTmplFmtDefSuite combine the answers of several concrete
 * suites, using the scripted bosses A and B as the selection's integrator target. Each case sets
 * the scripts, then asks the suite found on the active selection manager. It compares both the
 * joined answer and the logged call order. Boolean tests stop at the first true, ErrorCode
 * operations stop at the first failure, and reference getters keep the value of A, the last one
 * called. With no concrete suites, operations give kSuccess and tests kFalse, and neither boss is
 * called.
 */
#include "binding/interfaces/IvlSuite.h"
#include "binding/interfaces/IvlTmplFmtDefSuite.h"
#include "dataengine/tf/Field.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/document/IDocument.h"
#include "host/selection/ISelectionManager.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/SelectionActions.h"
#include "host/testkit/TestHost.h"
#include "tests/binding/suites/ScriptedSuites.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The abstract suites' three ways of joining the concrete suites of a selection, watched with
// two scripted concrete suites that the host's integrator target lists as [A, B]: the walk
// goes from the list's end, so B is called first.
class SuiteJoinTest : public ::testing::Test {
protected:
    // Links the plug-in that GetPlugIn returns along with the scripted one, so both the abstract
    // suites and the bosses A and B are known to the host.
    SuiteJoinTest()
        : mHost(
              host::TestHostOptions().LinkPlugIn(GetPlugIn()).LinkPlugIn(GetScriptedSuitesPlugIn()))
    {}

    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        mLayout = std::make_unique<host::LayoutBuilder>(mHost);
        mLayout->Finish();
        // The scripts are reset before the bosses exist, so every test starts from default answers
        // and an empty log.
        ResetScriptedSuites();
        mHost.Call([&] {
            mBosses[0] = CreateScriptedBoss(0);
            mBosses[1] = CreateScriptedBoss(1);
            // mBosses holds a reference to each boss, keeping them alive while the integrator
            // target refers to them by raw pointer.
            host::SelectionActions::ScriptIntegratorTarget({mBosses[0].get(), mBosses[1].get()});
        });
    }

    void TearDown() override
    {
        // The target is cleared before the bosses are released, so it does not point at released
        // bosses.
        mHost.Call([&] { host::SelectionActions::ScriptIntegratorTarget({}); });
        mBosses[0] = InterfacePtr<IPMUnknown>();
        mBosses[1] = InterfacePtr<IPMUnknown>();
        mLayout.reset();
        mHost.Stop();
    }

    // Queries the suite from the active selection manager inside a host call and returns whatever
    // the operation returns, deduced by decltype(auto).
    template <class Suite, class Operation>
    decltype(auto) With(Operation&& operation)
    {
        return mHost.Call([&] {
            InterfacePtr<Suite> suite(host::GetActiveSelectionManager(), UseDefaultIID());
            EXPECT_NE(suite, nullptr);
            return operation(*suite);
        });
    }

    host::TestHost mHost;
    std::unique_ptr<host::LayoutBuilder> mLayout;
    InterfacePtr<IPMUnknown> mBosses[2];
};

// Case "the second called": B answers false, so the walk goes on to A, whose true is the answer.
// In "the first called ends the walk", B's true stops it before A is asked.
TEST_F(SuiteJoinTest, ATestAnswersTheFirstTrueInWalkOrder)
{
    struct Case {
        const char* name;
        bool16 a;
        bool16 b;
        bool16 answer;
        std::vector<std::string> calls;
    } const cases[] = {
        {"neither", kFalse, kFalse, kFalse, {"B:CanApplyDataFields", "A:CanApplyDataFields"}},
        {"the second called",
         kTrue,
         kFalse,
         kTrue,
         {"B:CanApplyDataFields", "A:CanApplyDataFields"}},
        {"the first called ends the walk", kFalse, kTrue, kTrue, {"B:CanApplyDataFields"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetScriptedSuites();
        ScriptOf(0).test = c.a;
        ScriptOf(1).test = c.b;
        EXPECT_EQ(With<IvlSuite>([](IvlSuite& s) { return s.CanApplyDataFields(nullptr); }),
                  c.answer);
        EXPECT_EQ(ScriptedCalls(), c.calls);
    }
}

// With failures 7 and 9, B is called first and returns 9, and the walk stops without asking A.
// When B succeeds, A runs and its 5 becomes the answer.
TEST_F(SuiteJoinTest, AnOperationRunsInWalkOrderUpToTheFirstFailure)
{
    struct Case {
        const char* name;
        ErrorCode a;
        ErrorCode b;
        ErrorCode answer;
        std::vector<std::string> calls;
    } const cases[] = {
        {"both succeed", kSuccess, kSuccess, kSuccess, {"B:ApplyDataFields", "A:ApplyDataFields"}},
        {"both fail: only the first called runs", 7, 9, 9, {"B:ApplyDataFields"}},
        {"the second called fails", 5, kSuccess, 5, {"B:ApplyDataFields", "A:ApplyDataFields"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetScriptedSuites();
        ScriptOf(0).result = c.a;
        ScriptOf(1).result = c.b;
        EXPECT_EQ(With<IvlSuite>([](IvlSuite& s) { return s.ApplyDataFields(nullptr, kTrue); }),
                  c.answer);
        EXPECT_EQ(ScriptedCalls(), c.calls);
    }
}

// B's scripted 4 is not kSuccess, so the setter walk stops at B and returns 4 without calling A.
TEST_F(SuiteJoinTest, TheFrameDefinitionSuiteJoinsTheSameWays)
{
    ScriptOf(0).result = 3;
    ScriptOf(1).result = 4;
    ScriptOf(0).resizeOption = 0x1001;
    ScriptOf(1).resizeOption = 0x1002;
    ScriptOf(0).test = kTrue;
    EXPECT_EQ(With<IvlTmplFmtDefSuite>(
                  [](IvlTmplFmtDefSuite& s) { return s.SetFrameResizeOption(0x1004); }),
              4);
    EXPECT_EQ(ScriptedCalls(), std::vector<std::string>{"B:SetFrameResizeOption"});
    // The reference getter: A, listed first and called last, decides.
    EXPECT_EQ(With<IvlTmplFmtDefSuite>([](IvlTmplFmtDefSuite& s) {
                  // The sentinel -5 shows the getter wrote the value: B writes 0x1002 first, then
                  // A overwrites it with 0x1001.
                  int32 option = -5;
                  s.GetFrameResizeOption(option);
                  return option;
              }),
              0x1001);
    // Only A's test is true: B's false does not end the walk, and A's true becomes the answer.
    EXPECT_EQ(With<IvlTmplFmtDefSuite>([](IvlTmplFmtDefSuite& s) { return s.GetAutoAppendLF(); }),
              kTrue);
}

// B's script holds a field and an element while A's are defaults. Each getter overwrites its
// argument and A runs last, so the caller ends with an empty vector and a default XMLReference.
// The starting {nullptr, nullptr} and UID(9) values are gone.
TEST_F(SuiteJoinTest, GettersEndWithWhatTheSuiteListedFirstGave)
{
    TF::Field price("price");
    ScriptOf(1).fields = {&price};  // B, called first, finds a field; A finds none
    ScriptOf(1).element = XMLReference(mLayout->GetDataBase(), UID(5));
    const std::vector<TF::FieldBase*> fields = With<IvlSuite>([](IvlSuite& s) {
        std::vector<TF::FieldBase*> found{nullptr, nullptr};
        s.GetSelectedFields(found);
        return found;
    });
    EXPECT_TRUE(fields.empty());
    EXPECT_EQ(With<IvlSuite>([](IvlSuite& s) {
                  XMLReference element(nullptr, UID(9));
                  s.GetSelectionXMLElement(element);
                  return element;
              }),
              XMLReference());
    EXPECT_EQ(ScriptedCalls(),
              (std::vector<std::string>{"B:GetSelectedFields", "A:GetSelectedFields",
                                        "B:GetSelectionXMLElement", "A:GetSelectionXMLElement"}));
}

TEST_F(SuiteJoinTest, WithoutConcreteSuitesOperationsSucceedAndTestsAreFalse)
{
    // Bosses without the suites: the host's list comes back empty.
    mHost.Call([&] {
        host::SelectionActions::ScriptIntegratorTarget(
            {static_cast<IPMUnknown*>(mLayout->GetDocument())});
    });
    // With nothing to walk, the operations answer kSuccess and CanDeleteLinks answers kFalse.
    // GetImgScaleType leaves the caller's 42 in place, and the empty log shows neither scripted
    // boss was asked.
    EXPECT_EQ(With<IvlSuite>([](IvlSuite& s) { return s.ApplyDataFields(nullptr, kTrue); }),
              kSuccess);
    EXPECT_EQ(With<IvlSuite>([](IvlSuite& s) { return s.CanDeleteLinks(); }), kFalse);
    EXPECT_EQ(With<IvlTmplFmtDefSuite>([](IvlTmplFmtDefSuite& s) { return s.SetImgScaleType(2); }),
              kSuccess);
    EXPECT_EQ(With<IvlTmplFmtDefSuite>([](IvlTmplFmtDefSuite& s) {
                  int32 type = 42;
                  s.GetImgScaleType(type);
                  return type;
              }),
              42);
    EXPECT_TRUE(ScriptedCalls().empty());
}
