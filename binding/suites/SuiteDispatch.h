#pragma once

#include "host/core/base/Types.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/selection/IIntegratorTarget.h"

#include <memory>

// How an abstract selection suite joins the concrete suites of the current selection. The
// host's integrator target (on the abstract suite's boss) lists them; they are walked from the
// list's last entry to its first, so the suite the host lists first is called last. Each
// operation is given as a callable that takes the concrete suite and calls the same operation
// with the caller's own arguments (captured by reference, so every suite works on the
// caller's objects).
namespace VL {

// The concrete suites of `Suite` for the current selection, held for the length of one call.
template <class Suite>
class ConcreteSuites {
public:
    explicit ConcreteSuites(const IPMUnknown* abstractBoss)
    {
        InterfacePtr<IIntegratorTarget> target(abstractBoss, UseDefaultIID());
        if (target) {
            mList.reset(target->GetTarget(Suite::kDefaultIID));
        }
    }

    bool IsEmpty() const { return !mList || mList->empty(); }

    // Calls `visit` with each suite in walk order until it answers false.
    template <class Visit>
    void Walk(Visit&& visit) const
    {
        if (!mList) {
            return;
        }
        for (auto it = mList->rbegin(); it != mList->rend(); ++it) {
            if (!visit(*static_cast<Suite*>(it->get()))) {
                return;
            }
        }
    }

private:
    std::unique_ptr<IIntegratorTarget::TargetSuiteCollection> mList;
};

// Tests: the first non-zero answer, unchanged; false when none answers so or nothing is
// selected.
template <class Suite, class Test>
bool16 AnySuite(const IPMUnknown* abstractBoss, Test&& test)
{
    bool16 answer = kFalse;
    ConcreteSuites<Suite>(abstractBoss).Walk([&](Suite& suite) {
        answer = test(suite);
        return answer == kFalse;
    });
    return answer;
}

// Operations that answer an ErrorCode: 0 at once without concrete suites; otherwise one
// command sequence for the whole walk, each suite's code set as the global error code, the
// walk ending at the first non-zero code, which is answered (the host then reverts the
// sequence, as for any sequence that ends with an error).
template <class Suite, class Operation>
ErrorCode ProcessSuites(const IPMUnknown* abstractBoss, Operation&& operation)
{
    const ConcreteSuites<Suite> suites(abstractBoss);
    if (suites.IsEmpty()) {
        return kSuccess;
    }
    CmdUtils::SequenceContext context;
    ErrorCode result = kSuccess;
    suites.Walk([&](Suite& suite) {
        result = operation(suite);
        ErrorUtils::PMSetGlobalErrorCode(result);
        // The context's state follows each suite's code, never a code left over from before
        // the call (which would revert the sequence of a call that succeeded).
        (void)context.State();
        return result == kSuccess;
    });
    return result;
}

// Getters: every suite in walk order, on the caller's output.
template <class Suite, class Operation>
void CallEachSuite(const IPMUnknown* abstractBoss, Operation&& operation)
{
    ConcreteSuites<Suite>(abstractBoss).Walk([&](Suite& suite) {
        operation(suite);
        return true;
    });
}

}  // namespace VL
