/*
 * Tests a wrapper event handler that passes IEventHandler calls on to an ordinary handler
 * aggregated on the same boss under kOrdinaryHandlerIID. A small test plug-in registers
 * OrdinaryHandler and Wrap and defines two row bosses: one carrying both, one carrying only the
 * wrapper. OrdinaryHandler appends each call it receives to gHeard and returns gAnswer.
 * kOperations pairs every operation with the text gHeard should hold afterwards. Each test starts
 * a TestHost that links the plug-in, creates a row through the object model inside mHost.Call, and
 * runs every operation there.
 */
#include "bases/CvlBaseEventHandlerWrap.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/ClassDefinition.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/testkit/TestHost.h"
#include "host/ui/events/CEventHandler.h"
#include "host/ui/events/InputEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr uint32 kWrapDoublePrefix = 0x6C0100;
constexpr PluginID kWrapDoublePluginID{kWrapDoublePrefix};
// The interface ID under which the row boss aggregates its ordinary handler.
constexpr PMIID kOrdinaryHandlerIID{kWrapDoublePrefix + 0x01};
constexpr ClassID kWrappedRowBoss{kWrapDoublePrefix + 0x01};
// A row boss that lacks the ordinary handler.
constexpr ClassID kBareRowBoss{kWrapDoublePrefix + 0x02};
constexpr ImplementationID kWrapImpl{kWrapDoublePrefix + 0x01};
constexpr ImplementationID kOrdinaryImpl{kWrapDoublePrefix + 0x02};

// What the ordinary handler heard ("LButtonDn; KeyUp; "), and what it answers.
std::string gHeard;
// SetUp resets this to kTrue. The first test also sets it to kFalse, to show that the wrapper
// returns the ordinary handler's answer rather than a fixed value.
bool16 gAnswer = kTrue;

// Filled by the VL_REGISTER_IMPLEMENTATION lines below and handed to sWrapPlugIn, so the host can
// build both implementations.
FactoryList gWrapFactoryList;

// An ordinary handler that records each operation that reaches it, with the event's click
// count, so a test sees the event went through unchanged.
class OrdinaryHandler final : public CEventHandler {
public:
    explicit OrdinaryHandler(IPMUnknown* boss) : CEventHandler(boss) {}

    bool16 CanHaveKeyFocus() const override { return Heard("CanHaveKeyFocus", nullptr); }
    bool16 LButtonDn(IEvent* e) override { return Heard("LButtonDn", e); }
    bool16 RButtonDn(IEvent* e) override { return Heard("RButtonDn", e); }
    bool16 LButtonUp(IEvent* e) override { return Heard("LButtonUp", e); }
    bool16 RButtonUp(IEvent* e) override { return Heard("RButtonUp", e); }
    bool16 ButtonDblClk(IEvent* e) override { return Heard("ButtonDblClk", e); }
    bool16 MouseWheel(IEvent* e) override { return Heard("MouseWheel", e); }
    bool16 MouseMove(IEvent* e) override { return Heard("MouseMove", e); }
    bool16 MouseDrag(IEvent* e) override { return Heard("MouseDrag", e); }
    bool16 MouseEnter(IEvent* e) override { return Heard("MouseEnter", e); }
    bool16 MouseExit(IEvent* e) override { return Heard("MouseExit", e); }
    bool16 KeyDown(IEvent* e) override { return Heard("KeyDown", e); }
    bool16 KeyCmd(IEvent* e) override { return Heard("KeyCmd", e); }
    bool16 KeyUp(IEvent* e) override { return Heard("KeyUp", e); }
    void KeyFocusGained() override { Heard("KeyFocusGained", nullptr); }
    void KeyFocusLost() override { Heard("KeyFocusLost", nullptr); }
    bool16 TabletEvent(IEvent* e) override { return Heard("TabletEvent", e); }
    bool16 GestureEvent(IEvent* e) override { return Heard("GestureEvent", e); }
    bool16 MultiTouchEvent(IEvent* e) override { return Heard("MultiTouchEvent", e); }
    bool16 Update(IEvent* e) override { return Heard("Update", e); }
    bool16 PlatformEvent(IEvent* e) override { return Heard("PlatformEvent", e); }
    bool16 CallSysEventHandler(IEvent* e) override { return Heard("CallSysEventHandler", e); }

private:
    // Static because it touches only globals. A LButtonDn call with an event of click count 2
    // appends "LButtonDn(2); ". Calls made without an event, such as CanHaveKeyFocus and the focus
    // notices, append only the name and "; ".
    static bool16 Heard(const char* operation, IEvent* e)
    {
        gHeard += operation;
        if (e != nullptr) {
            gHeard += "(" + std::to_string(e->GetClickCount()) + ")";
        }
        gHeard += "; ";
        return gAnswer;
    }
};

// The wrapper as a derived row handler uses it, adding nothing.
class Wrap final : public CvlBaseEventHandlerWrap {
public:
    // The wrapper finds its ordinary handler on its own boss through this IID. A boss that lacks
    // it is what the second test exercises.
    explicit Wrap(IPMUnknown* boss) : CvlBaseEventHandlerWrap(boss, kOrdinaryHandlerIID) {}
};

}  // namespace

VL_REGISTER_IMPLEMENTATION(gWrapFactoryList, OrdinaryHandler, kOrdinaryImpl);
VL_REGISTER_IMPLEMENTATION(gWrapFactoryList, Wrap, kWrapImpl);

// On the wrapped row, IID_IEVENTHANDLER resolves to the wrapper, and the ordinary handler sits
// beside it under its own IID.
static constexpr InterfaceEntry kWrappedRowInterfaces[] = {
    {IID_IEVENTHANDLER, kWrapImpl},
    {kOrdinaryHandlerIID, kOrdinaryImpl},
};
// Only the wrapper is present here, so it has nothing to forward to.
static constexpr InterfaceEntry kBareRowInterfaces[] = {
    {IID_IEVENTHANDLER, kWrapImpl},
};
static constexpr ClassDefinition kWrapClasses[] = {
    {kWrappedRowBoss, kInvalidClass, kWrappedRowInterfaces},
    {kBareRowBoss, kInvalidClass, kBareRowInterfaces},
};
// No keep function is given, unlike the shell plug-in, which passes VLKeepFactoryRecords.
static PlugIn sWrapPlugIn(kWrapDoublePluginID, gWrapFactoryList,
                          PluginResources().Classes(kWrapClasses), nullptr);

namespace {

struct Operation {
    const char* name;
    std::function<bool16(IEventHandler&, IEvent*)> call;
    // What the ordinary handler hears; empty when the wrapper keeps the operation.
    const char* heard;
};

// The expected texts carry "(2)" because the first test's event has click count 2.
const Operation kOperations[] = {
    {"CanHaveKeyFocus", [](IEventHandler& h, IEvent*) { return h.CanHaveKeyFocus(); },
     "CanHaveKeyFocus; "},
    {"LButtonDn", [](IEventHandler& h, IEvent* e) { return h.LButtonDn(e); }, "LButtonDn(2); "},
    {"RButtonDn", [](IEventHandler& h, IEvent* e) { return h.RButtonDn(e); }, "RButtonDn(2); "},
    {"LButtonUp", [](IEventHandler& h, IEvent* e) { return h.LButtonUp(e); }, "LButtonUp(2); "},
    {"RButtonUp", [](IEventHandler& h, IEvent* e) { return h.RButtonUp(e); }, "RButtonUp(2); "},
    {"ButtonDblClk", [](IEventHandler& h, IEvent* e) { return h.ButtonDblClk(e); },
     "ButtonDblClk(2); "},
    {"MouseWheel", [](IEventHandler& h, IEvent* e) { return h.MouseWheel(e); }, "MouseWheel(2); "},
    {"MouseMove", [](IEventHandler& h, IEvent* e) { return h.MouseMove(e); }, "MouseMove(2); "},
    {"MouseDrag", [](IEventHandler& h, IEvent* e) { return h.MouseDrag(e); }, "MouseDrag(2); "},
    {"MouseEnter", [](IEventHandler& h, IEvent* e) { return h.MouseEnter(e); }, "MouseEnter(2); "},
    {"KeyDown", [](IEventHandler& h, IEvent* e) { return h.KeyDown(e); }, "KeyDown(2); "},
    {"KeyCmd", [](IEventHandler& h, IEvent* e) { return h.KeyCmd(e); }, "KeyCmd(2); "},
    {"KeyUp", [](IEventHandler& h, IEvent* e) { return h.KeyUp(e); }, "KeyUp(2); "},
    // The host defaults: the ordinary handler never hears these.
    {"MouseExit", [](IEventHandler& h, IEvent* e) { return h.MouseExit(e); }, ""},
    {"TabletEvent", [](IEventHandler& h, IEvent* e) { return h.TabletEvent(e); }, ""},
    {"GestureEvent", [](IEventHandler& h, IEvent* e) { return h.GestureEvent(e); }, ""},
    {"MultiTouchEvent", [](IEventHandler& h, IEvent* e) { return h.MultiTouchEvent(e); }, ""},
    {"Update", [](IEventHandler& h, IEvent* e) { return h.Update(e); }, ""},
    {"PlatformEvent", [](IEventHandler& h, IEvent* e) { return h.PlatformEvent(e); }, ""},
    {"CallSysEventHandler", [](IEventHandler& h, IEvent* e) { return h.CallSysEventHandler(e); },
     ""},
    // The two focus notices after KeyUp do nothing.
    {"KeyFocusGained",
     [](IEventHandler& h, IEvent*) {
         // The focus notices return void, so the lambda returns kFalse to fit the std::function
         // signature. This matches the kFalse the first test expects from every operation that is
         // not forwarded.
         h.KeyFocusGained();
         return kFalse;
     },
     ""},
    {"KeyFocusLost",
     [](IEventHandler& h, IEvent*) {
         h.KeyFocusLost();
         return kFalse;
     },
     ""},
};

class EventHandlerWrapTest : public ::testing::Test {
protected:
    // A fresh host per test, linking only the test plug-in.
    EventHandlerWrapTest() : mHost(host::TestHostOptions().LinkPlugIn(&sWrapPlugIn)) {}

    void SetUp() override
    {
        gHeard.clear();
        gAnswer = kTrue;
        ASSERT_TRUE(mHost.Start());
    }
    void TearDown() override { mHost.Stop(); }

    // The object is created inside mHost.Call and adopted by the InterfacePtr. The tests assert it
    // is non-null before using it.
    InterfacePtr<IEventHandler> MakeRow(ClassID rowClass)
    {
        return InterfacePtr<IEventHandler>(static_cast<IEventHandler*>(mHost.Call(
            [&] { return CreateObject(GetObjectModelInstance(), rowClass, IID_IEVENTHANDLER); })));
    }

    host::TestHost mHost;
};

TEST_F(EventHandlerWrapTest, ForwardsEachOperationButTheHostsOwnWithItsEventAndAnswer)
{
    InterfacePtr<IEventHandler> row = MakeRow(kWrappedRowBoss);
    ASSERT_NE(row, nullptr);
    host::InputEvent event(IEvent::kButtonDblClk, PMPoint(3, 4), 2);
    for (const Operation& operation : kOperations) {
        SCOPED_TRACE(operation.name);
        // An empty expected text marks an operation the wrapper keeps for itself.
        const bool forwarded = operation.heard[0] != '\0';
        // Both answers are run, so a forwarded result has to follow gAnswer each time.
        for (bool16 answer : {kTrue, kFalse}) {
            gHeard.clear();
            gAnswer = answer;
            const bool16 result = mHost.Call([&] { return operation.call(*row, &event); });
            EXPECT_EQ(gHeard, operation.heard);
            // The kept operations answer the host's default, which handles nothing.
            EXPECT_EQ(result, forwarded ? answer : kFalse);
        }
    }
}

// With no ordinary handler, every operation returns kFalse and nothing is recorded. The event here
// has click count 1, but since gHeard stays empty the expected texts never apply.
TEST_F(EventHandlerWrapTest, WithoutTheOrdinaryHandlerHandlesNothing)
{
    InterfacePtr<IEventHandler> row = MakeRow(kBareRowBoss);
    ASSERT_NE(row, nullptr);
    host::InputEvent event(IEvent::kLButtonDn, PMPoint(3, 4), 1);
    for (const Operation& operation : kOperations) {
        SCOPED_TRACE(operation.name);
        EXPECT_EQ(mHost.Call([&] { return operation.call(*row, &event); }), kFalse);
    }
    EXPECT_EQ(gHeard, "");
}

}  // namespace
