#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/DialogIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <functional>
#include <string>

class IDialog;

// The scripted users of modal dialogs (on the session boss): what a test or the runner queues to
// answer the next modal dialog of a resource ID. A modal dialog's open takes the first user
// queued for its resource ID and runs it inside the open; the user acts on the dialog's widgets
// and ends with OK or Cancel.
class IDialogUsers : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDIALOGUSERS;

    using User = std::function<void(IDialog& dialog)>;
    using FailureHandler = std::function<void(const std::string& message)>;

    // Queues a user for the next modal dialog of `resourceID` (after those queued before).
    virtual void Expect(RsrcID resourceID, User user) = 0;
    // Runs the first user queued for the dialog's resource ID on it; false (the failure
    // reported) when none is queued, or when the user left the dialog open.
    virtual bool16 RunUser(IDialog& dialog) = 0;
    // Users queued and not run yet.
    virtual int32 CountWaiting() const = 0;
    // Drops every user queued and not run (the one who queued them stops before the dialogs
    // open).
    virtual void DropWaiting() = 0;

    // Where failures go: the test face's failure sink; without a handler, the object model's
    // problems.
    virtual void SetFailureHandler(FailureHandler handler) = 0;
    virtual void ReportFailure(const std::string& message) = 0;
};
