/*
 * Sends a command's change message through its first item's subject; without a subject nothing is
 * sent.
 */
#include "config/SessionCommandSupport.h"

#include "host/core/notification/ISubject.h"

void BroadcastOnFirstItem(const ICommand& command, ClassID message, PMIID protocol)
{
    InterfacePtr<ISubject> subject = QueryFirstItemInterface<ISubject>(command);
    if (subject) {
        subject->Change(message, protocol, &command);
    }
}
