/*
 * Answers which selection bosses carry a given suite: GetTarget builds a fresh collection holding
 * the requested interface of each boss it considers. Unscripted, it asks the selection manager on
 * the same boss for the selection's kind and picks one concrete boss, made on first use, for
 * layout, text or nothing selected. Scripted, it considers only the bosses last handed to
 * SetScriptedBosses. The script face reaches the same object through the boss's default
 * IIntegratorTarget and forwards setting, clearing and querying the script to it.
 */
#include "host/selection/IIntegratorTarget.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/selection/ISelectionManager.h"

#include <utility>

namespace host {

// The host's IIntegratorTarget and its test-face script (kIntegratorTargetImpl on
// kAbstractSelectionBoss, both interfaces). It makes the three concrete selection bosses when
// first asked and keeps them for its own life.
class IntegratorTarget final : public CPMUnknown<IIntegratorTarget> {
public:
    explicit IntegratorTarget(IPMUnknown* boss) : CPMUnknown<IIntegratorTarget>(boss) {}

    TargetSuiteCollection* GetTarget(PMIID suite) const override;

    void SetScriptedBosses(const std::vector<IPMUnknown*>& bosses)
    {
        mScript.clear();
        for (IPMUnknown* boss : bosses) {
            // Each entry keeps a reference to its boss while the script lasts; an empty list still
            // counts as scripted, so GetTarget then returns an empty collection.
            mScript.emplace_back(boss, IID_IPMUNKNOWN);
        }
        mScripted = true;
    }
    void ClearScript()
    {
        mScript.clear();
        mScripted = false;
    }
    bool IsScripted() const { return mScripted; }

private:
    // The concrete boss of a kind, made once.
    IPMUnknown* ConcreteBoss(std::size_t kind, ClassID classID) const;

    bool mScripted = false;
    std::vector<InterfacePtr<IPMUnknown>> mScript;
    // Slot 0 holds the layout boss, 1 the text boss and 2 the defaults boss; mutable so the const
    // GetTarget can fill them.
    mutable InterfacePtr<IPMUnknown> mConcrete[3];
};

IPMUnknown* IntegratorTarget::ConcreteBoss(std::size_t kind, ClassID classID) const
{
    // A failed CreateObject leaves the slot empty, so the next call tries again and this call
    // returns null.
    if (!mConcrete[kind]) {
        mConcrete[kind] = InterfacePtr<IPMUnknown>(CreateObject(GetObjectModelInstance(), classID));
    }
    return mConcrete[kind].get();
}

IIntegratorTarget::TargetSuiteCollection* IntegratorTarget::GetTarget(PMIID suite) const
{
    std::vector<IPMUnknown*> bosses;
    if (mScripted) {
        for (const InterfacePtr<IPMUnknown>& boss : mScript) {
            bosses.push_back(boss.get());
        }
    } else {
        InterfacePtr<ISelectionManager> manager(this, UseDefaultIID());
        const SelectionState::Kind kind =
            manager ? manager->GetSelection().mKind : SelectionState::Kind::kNothing;
        switch (kind) {
        case SelectionState::Kind::kLayout:
            bosses.push_back(ConcreteBoss(0, kLayoutSelectionBoss));
            break;
        case SelectionState::Kind::kText:
            bosses.push_back(ConcreteBoss(1, kTextSelectionBoss));
            break;
        case SelectionState::Kind::kNothing:
            bosses.push_back(ConcreteBoss(2, kDefaultsSelectionBoss));
            break;
        }
    }
    // A new collection on every call, allocated with new and not kept by this object.
    auto* suites = new TargetSuiteCollection();
    for (IPMUnknown* boss : bosses) {
        InterfacePtr<IPMUnknown> entry(boss, suite);
        // Bosses lacking the suite are skipped, so the collection can be empty.
        if (entry) {
            suites->push_back(std::move(entry));
        }
    }
    return suites;
}

// The script face of the same object (kIntegratorTargetScriptImpl shares nothing but the boss:
// it forwards to the integrator target's implementation).
class IntegratorTargetScript final : public CPMUnknown<IIntegratorTargetScript> {
public:
    explicit IntegratorTargetScript(IPMUnknown* boss) : CPMUnknown<IIntegratorTargetScript>(boss) {}

    void SetScriptedBosses(const std::vector<IPMUnknown*>& bosses) override
    {
        if (IntegratorTarget* target = Target()) {
            target->SetScriptedBosses(bosses);
        }
    }
    void ClearScript() override
    {
        if (IntegratorTarget* target = Target()) {
            target->ClearScript();
        }
    }
    bool IsScripted() const override
    {
        const IntegratorTarget* target = Target();
        return target && target->IsScripted();
    }

private:
    IntegratorTarget* Target() const
    {
        // Both implementations live on the same boss, which the caller keeps alive.
        InterfacePtr<IIntegratorTarget> target(this, UseDefaultIID());
        // The downcast holds only because the boss's default IIntegratorTarget is the
        // IntegratorTarget implementation registered beside this one.
        return static_cast<IntegratorTarget*>(target.get());
    }
};

HOST_REGISTER_IMPLEMENTATION(IntegratorTarget, kIntegratorTargetImpl);
HOST_REGISTER_IMPLEMENTATION(IntegratorTargetScript, kIntegratorTargetScriptImpl);

}  // namespace host
