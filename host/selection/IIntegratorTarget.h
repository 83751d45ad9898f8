#pragma once

#include "host/core/ids/SelectionIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"

#include <vector>

// On the abstract selection boss: the concrete suites that implement a suite interface for
// the current selection. The concrete selection bosses are kLayoutSelectionBoss (page items
// selected; it carries ILayoutTarget), kTextSelectionBoss (a text range or caret; ITextTarget)
// and kDefaultsSelectionBoss (nothing selected); each is listed only when the current
// selection is of its kind and it carries the interface asked, in the order layout, text,
// defaults.
class IIntegratorTarget : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IINTEGRATORTARGET;

    // Each entry holds one reference to the concrete boss's `suite` interface (cast it to the
    // suite's type); deleting the collection releases them.
    using TargetSuiteCollection = std::vector<InterfacePtr<IPMUnknown>>;

    // A new list that the caller owns (never null; empty when no concrete suite applies).
    virtual TargetSuiteCollection* GetTarget(PMIID suite) const = 0;
};

// Host only, for the test face: makes the integrator target answer, for any suite, the
// interfaces of the given bosses that carry it, in the given order, whatever is selected,
// until the script is cleared.
class IIntegratorTargetScript : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IINTEGRATORTARGETSCRIPT;

    // Keeps a reference to each boss.
    virtual void SetScriptedBosses(const std::vector<IPMUnknown*>& bosses) = 0;
    virtual void ClearScript() = 0;
    virtual bool IsScripted() const = 0;
};
