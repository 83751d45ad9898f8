/*
 * Broadcasts a change to whoever observes the owner of a database: the list overload forwards the
 * items' database to the database overload, which queries ISubject on the owner's UID in that same
 * database and calls Change. A null database, a database without an owner, or an owner without
 * ISubject means no broadcast and no error.
 */
#include "host/core/commands/IDocumentNotifyUtils.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"

namespace host {

// The host's IDocumentNotifyUtils (kDocumentNotifyUtilsImpl).
class DocumentNotifyUtils final : public CPMUnknown<IDocumentNotifyUtils> {
public:
    explicit DocumentNotifyUtils(IPMUnknown* boss) : CPMUnknown<IDocumentNotifyUtils>(boss) {}

    void NotifyDocumentObservers(const UIDList& items, ClassID message, PMIID protocol,
                                 ChangedBy changedBy, void* data) override
    {
        // Items without a database give a null database here, which the next overload ignores.
        NotifyDocumentObservers(items.GetDataBase(), message, protocol, changedBy, data);
    }

    void NotifyDocumentObservers(IDataBase* db, ClassID message, PMIID protocol,
                                 ChangedBy changedBy, void* data) override
    {
        if (!db || !db->GetOwnerUID().IsValid()) {
            return;
        }
        InterfacePtr<ISubject> subject(db, db->GetOwnerUID(), IID_ISUBJECT);
        if (subject) {
            subject->Change(message, protocol, changedBy, data);
        }
    }
};

HOST_REGISTER_IMPLEMENTATION(DocumentNotifyUtils, kDocumentNotifyUtilsImpl);

}  // namespace host
