/*
 * Provides the selection tests' suite implementations and packages them as a linkable plug-in. The
 * abstract suite looks up its boss's integrator target, asks it for every suite under
 * IID_ITESTSUITE and joins their names from last to first. The concrete suite answers a short name
 * chosen by its boss's class. Both are registered in the factory list. The interface tables put
 * the concrete suite on the two test bosses and on three selection bosses, and the abstract suite
 * on the abstract selection boss. One static PlugIn object holds the list, the resources and the
 * keep function.
 */
#include "tests/host/selection/SelectionTestPlugIn.h"

#include "host/core/ids/SelectionIDs.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/ClassDefinition.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/selection/IIntegratorTarget.h"

#include <memory>

FactoryList gSelectionTestFactoryList;

// The abstract suite: asks its boss's integrator target for the concrete suites and walks them
// from last to first.
class TestSuiteASB final : public CPMUnknown<ITestSuite> {
public:
    explicit TestSuiteASB(IPMUnknown* boss) : CPMUnknown<ITestSuite>(boss) {}

    std::string Names() const override
    {
        InterfacePtr<IIntegratorTarget> target(this, UseDefaultIID());
        // A marker text rather than an empty string, so a test can tell a missing target apart
        // from a target that yields no suites.
        if (!target) {
            return "no integrator target";
        }
        // The unique_ptr takes ownership of the collection, so it is freed when Names returns.
        std::unique_ptr<IIntegratorTarget::TargetSuiteCollection> suites(
            target->GetTarget(IID_ITESTSUITE));
        std::string names;
        // Walking in reverse means a collection holding A then B gives "B A".
        for (auto suite = suites->rbegin(); suite != suites->rend(); ++suite) {
            names += (names.empty() ? "" : " ") + static_cast<ITestSuite*>(suite->get())->Names();
        }
        return names;
    }
};

// A concrete suite: names its boss.
class TestSuiteCSB final : public CPMUnknown<ITestSuite> {
public:
    explicit TestSuiteCSB(IPMUnknown* boss) : CPMUnknown<ITestSuite>(boss) {}

    std::string Names() const override
    {
        const host::Boss* boss = host::Boss::FromInterface(this);
        // With no boss the class is kInvalidClass, which matches none of the cases below, so the
        // answer is "?".
        const ClassID kind = boss ? boss->GetClass() : kInvalidClass;
        return kind == kLayoutSelectionBoss     ? "layout"
               : kind == kTextSelectionBoss     ? "text"
               : kind == kDefaultsSelectionBoss ? "defaults"
               : kind == kTestSuiteBossA        ? "A"
               : kind == kTestSuiteBossB        ? "B"
                                                : "?";
    }
};

VL_REGISTER_IMPLEMENTATION(gSelectionTestFactoryList, TestSuiteASB, kTestSuiteASBImpl);
VL_REGISTER_IMPLEMENTATION(gSelectionTestFactoryList, TestSuiteCSB, kTestSuiteCSBImpl);

static constexpr InterfaceEntry kAbstractInterfaces[] = {
    {IID_ITESTSUITE, kTestSuiteASBImpl},
};
static constexpr InterfaceEntry kConcreteInterfaces[] = {
    {IID_ITESTSUITE, kTestSuiteCSBImpl},
};
static constexpr ClassDefinition kSelectionTestPlugInClasses[] = {
    {kTestSuiteBossA, kInvalidClass, kConcreteInterfaces},
    {kTestSuiteBossB, kInvalidClass, kConcreteInterfaces},
};
static constexpr AddInDefinition kSelectionTestPlugInAddIns[] = {
    {kAbstractSelectionBoss, kAbstractInterfaces},
    {kLayoutSelectionBoss, kConcreteInterfaces},
    {kTextSelectionBoss, kConcreteInterfaces},
    {kDefaultsSelectionBoss, kConcreteInterfaces},
};
static constexpr PluginResources kSelectionTestPlugInResources =
    PluginResources().Classes(kSelectionTestPlugInClasses).AddIns(kSelectionTestPlugInAddIns);

// Never set: the keep function refers to every record without doing anything.
static volatile int16 sSelectionTestPlugInKeepFlag = 0;

static void KeepSelectionTestRecords()
{
    // Because the flag is volatile, its read cannot be dropped, so the references below stay in
    // the build.
    if (sSelectionTestPlugInKeepFlag != 0) {
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestSuiteASB));
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestSuiteCSB));
    }
}

static PlugIn sSelectionTestPlugInPlugIn(kSelectionTestPluginID, gSelectionTestFactoryList,
                                         kSelectionTestPlugInResources, &KeepSelectionTestRecords);

const PlugIn* GetSelectionTestPlugIn()
{
    return &sSelectionTestPlugInPlugIn;
}
