#include "common/VLFactoryList.h"
#include "host/ui/dialogs/CDialogObserver.h"
#include "resources/VLDialogIDs.h"

// The observer of a dialog whose widgets need no handling: the host's OK and Cancel only.
class vlDialogObserver final : public CDialogObserver {
public:
    explicit vlDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}

    void AutoAttach() override { CDialogObserver::AutoAttach(); }
    void AutoDetach() override { CDialogObserver::AutoDetach(); }
    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy changedBy) override
    {
        CDialogObserver::Update(message, subject, protocol, changedBy);
    }
};

CREATE_PMINTERFACE(vlDialogObserver, kvlDialogObserverImpl);
