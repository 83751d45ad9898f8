/*
 * Holds the session's queue of scripted users for modal dialogs and runs the first one queued for
 * a dialog's resource ID. Expect appends to one vector shared by every ID. RunUser scans that
 * vector from the front, removes the match, calls it, then checks that the dialog was closed.
 * Failures go to the handler from SetFailureHandler, or else to the current object model.
 */
#include "host/ui/dialogs/IDialogUsers.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/ui/dialogs/IDialog.h"

#include <sstream>
#include <utility>
#include <vector>

namespace host {

// The host's IDialogUsers (kDialogUsersImpl on kSessionBoss).
class DialogUsers final : public CPMUnknown<IDialogUsers> {
public:
    explicit DialogUsers(IPMUnknown* boss) : CPMUnknown<IDialogUsers>(boss) {}

    void Expect(RsrcID resourceID, User user) override
    {
        // Order within an ID comes from RunUser taking the earliest match: after Expect(A, u1),
        // Expect(B, u2) and Expect(A, u3), the first A dialog gets u1 and the next one gets u3.
        mWaiting.emplace_back(resourceID, std::move(user));
    }

    bool16 RunUser(IDialog& dialog) override
    {
        const RsrcID resourceID = dialog.GetResourceID();
        auto found = mWaiting.begin();
        while (found != mWaiting.end() && found->first != resourceID) {
            ++found;
        }
        std::ostringstream which;
        which << "the modal dialog of view " << resourceID << " (" << resourceID.Get() << ")";
        if (found == mWaiting.end()) {
            ReportFailure(which.str() + " opened with no scripted user queued for it");
            return kFalse;
        }
        // The user is moved out and erased before it runs, so it may call Expect without leaving a
        // stale iterator.
        const User user = std::move(found->second);
        mWaiting.erase(found);
        user(dialog);
        if (dialog.IsOpen()) {
            ReportFailure("the scripted user of " + which.str() + " left it open; it is cancelled");
            return kFalse;
        }
        return kTrue;
    }

    int32 CountWaiting() const override { return static_cast<int32>(mWaiting.size()); }
    void DropWaiting() override { mWaiting.clear(); }

    void SetFailureHandler(FailureHandler handler) override { mFailures = std::move(handler); }

    void ReportFailure(const std::string& message) override
    {
        // With neither a handler nor a current object model, the message is dropped.
        if (mFailures) {
            mFailures(message);
        } else if (ObjectModel* model = ObjectModel::Current()) {
            model->ReportProblem(message);
        }
    }

private:
    std::vector<std::pair<RsrcID, User>> mWaiting;
    FailureHandler mFailures;
};

HOST_REGISTER_IMPLEMENTATION(DialogUsers, kDialogUsersImpl);

}  // namespace host
