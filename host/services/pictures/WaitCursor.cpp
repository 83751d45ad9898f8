/*
 * Shows the session log's wait cursor for as long as a WaitCursor lives, and on destruction hides
 * it only if this instance was the one that showed it.
 */
#include "host/services/pictures/WaitCursor.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/ISession.h"
#include "host/services/pictures/IPictureServiceLog.h"

namespace host {

// Looks the log up again on each call; an empty pointer means nothing is shown or hidden.
static InterfacePtr<IPictureServiceLog> QueryLog()
{
    const ISession* session = GetExecutionContextSession();
    return InterfacePtr<IPictureServiceLog>(session, UseDefaultIID());
}

WaitCursor::WaitCursor()
{
    if (InterfacePtr<IPictureServiceLog> log = QueryLog()) {
        log->ShowWaitCursor();
        mShown = true;
    }
}

WaitCursor::~WaitCursor()
{
    InterfacePtr<IPictureServiceLog> log = QueryLog();
    if (mShown && log) {
        log->HideWaitCursor();
    }
}

}  // namespace host
