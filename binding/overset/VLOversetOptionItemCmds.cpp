#include "binding/interfaces/IvlOversetOptionItemData.h"
#include "binding/interfaces/IvlOversetOptionItemList.h"
#include "common/VLFactoryList.h"
#include "host/core/commands/Command.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/commands/IDocumentNotifyUtils.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"

// The commands that add, modify and delete one overset option on the page items of their item
// list, with the option (and index) of the boss's IvlOversetOptionItemData. Items without an
// overset option list are passed over. A command without items or without its data fails
// (global error code 1) and touches no list. Each announces its own boss ID on the list's
// protocol: on the first item's own subject, then to the observers of its document. Undo is
// the host's, through the lists' PreDirty.
class VLOversetOptionItemCmd : public Command {
protected:
    VLOversetOptionItemCmd(IPMUnknown* boss, ClassID message, const char* nameKey)
        : Command(boss), mMessage(message), mNameKey(nameKey)
    {}

    // The command's change to one list.
    virtual void Apply(IvlOversetOptionItemList& list, const IvlOversetOptionItemData& data) = 0;

private:
    bool16 LowMemIsOK() const override { return kFalse; }

    void Do() override
    {
        InterfacePtr<IvlOversetOptionItemData> data(this, UseDefaultIID());
        const UIDList* items = GetItemList();
        if (!data || items->IsEmpty()) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return;
        }
        for (int32 i = 0; i < items->Length(); ++i) {
            InterfacePtr<IvlOversetOptionItemList> list(items->GetRef(i), UseDefaultIID());
            if (list) {
                Apply(*list, *data);
            }
        }
    }

    void DoNotify() override
    {
        const UIDList* items = GetItemList();
        if (items->IsEmpty()) {
            return;
        }
        const UIDRef first = items->GetRef(0);
        InterfacePtr<IvlOversetOptionItemList> list(first, UseDefaultIID());
        if (!list) {
            return;
        }
        InterfacePtr<IPMUnknown> subjectMarker(first, IID_IWORKSPACE);
        InterfacePtr<ISubject> subject(first, UseDefaultIID());
        if (subjectMarker && subject) {
            subject->Change(mMessage, IID_IVLOVERSETOPTIONITEMLIST, this);
        }
        InterfacePtr<IPMUnknown> hierarchy(first, IID_IHIERARCHY);
        InterfacePtr<IDocumentNotifyUtils> notify(UtilsBoss::QueryUtils<IDocumentNotifyUtils>());
        if (hierarchy && notify) {
            notify->NotifyDocumentObservers(first.GetDataBase(), mMessage,
                                            IID_IVLOVERSETOPTIONITEMLIST, this);
        }
    }

    PMString* CreateName() override { return new PMString(mNameKey); }

    ClassID mMessage;
    const char* mNameKey;
};

// Appends the option unless the list holds an equal one.
class vlAddOversetOptionItemCmd : public VLOversetOptionItemCmd {
public:
    explicit vlAddOversetOptionItemCmd(IPMUnknown* boss)
        : VLOversetOptionItemCmd(boss, kVLAddOversetOptionItemCmdBoss,
                                 "0x3b7c00kvlAddOversetOptionItemCmdNameKey")
    {}
    void Apply(IvlOversetOptionItemList& list, const IvlOversetOptionItemData& data) override
    {
        const VLOversetOptionItem item = data.GetItem();
        if (!list.Contains(item)) {
            list.AddItem(item);
        }
    }
};

// Replaces the option at the index unless the list already holds an equal one (so an edit that
// changes nothing leaves the list alone); an index outside the list changes nothing.
class vlModifyOversetOptionItemCmd : public VLOversetOptionItemCmd {
public:
    explicit vlModifyOversetOptionItemCmd(IPMUnknown* boss)
        : VLOversetOptionItemCmd(boss, kVLModifyOversetOptionItemCmdBoss,
                                 "0x3b7c00kvlModifyOversetOptionItemCmdNameKey")
    {}
    void Apply(IvlOversetOptionItemList& list, const IvlOversetOptionItemData& data) override
    {
        const VLOversetOptionItem item = data.GetItem();
        if (!list.Contains(item)) {
            list.ReplaceItem(data.GetIndex(), item);
        }
    }
};

// Removes the first option equal to the given one; nothing when there is none.
class vlDeleteOversetOptionItemCmd : public VLOversetOptionItemCmd {
public:
    explicit vlDeleteOversetOptionItemCmd(IPMUnknown* boss)
        : VLOversetOptionItemCmd(boss, kVLDeleteOversetOptionItemCmdBoss,
                                 "0x3b7c00kvlDeleteOversetOptionItemCmdNameKey")
    {}
    void Apply(IvlOversetOptionItemList& list, const IvlOversetOptionItemData& data) override
    {
        list.RemoveItem(list.IndexOf(data.GetItem()));
    }
};

CREATE_PMINTERFACE(vlAddOversetOptionItemCmd, kVLAddOversetOptionItemCmdImpl);
CREATE_PMINTERFACE(vlModifyOversetOptionItemCmd, kVLModifyOversetOptionItemCmdImpl);
CREATE_PMINTERFACE(vlDeleteOversetOptionItemCmd, kVLDeleteOversetOptionItemCmdImpl);
