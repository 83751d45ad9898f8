/*
 * Duplicates an XML element as one command. Callers put the source element and the target parent
 * and index into the data interface. Do hands these to DuplicateElement. On success it stores the
 * new elements back in the data and sets the command's item list, which DoNotify then broadcasts
 * to document observers on IID_IDOCUMENT. On failure Do sets the global error code and returns,
 * leaving the item list and the stored new elements untouched.
 */
#include "host/core/commands/Command.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/commands/IDocumentNotifyUtils.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/xml/IXMLDuplicateCmdData.h"
#include "host/document/xml/XMLTextEdits.h"

namespace host {

// IXMLDuplicateCmdData (kXMLDuplicateCmdDataImpl): what the caller sets, and the result.
class XMLDuplicateCmdData final : public CPMUnknown<IXMLDuplicateCmdData> {
public:
    explicit XMLDuplicateCmdData(IPMUnknown* boss) : CPMUnknown<IXMLDuplicateCmdData>(boss) {}

    void Set(const XMLReference& element) override { mElement = element; }
    void Set(const XMLReference& parent, int32 index) override
    {
        mParent = parent;
        mIndex = index;
    }
    XMLReference GetElement() const override { return mElement; }
    XMLReference GetParent() const override { return mParent; }
    int32 GetIndex() const override { return mIndex; }
    const std::vector<XMLReference>& GetNewElements() const override { return mNew; }
    void SetNewElements(const std::vector<XMLReference>& elements) override { mNew = elements; }

private:
    XMLReference mElement;
    XMLReference mParent;
    // Stays -1 until the caller sets a parent and index through the two-argument Set.
    int32 mIndex = -1;
    // Empty until a successful Do stores what DuplicateElement created.
    std::vector<XMLReference> mNew;
};

// kDuplicateXMLElementCmdBoss: see IXMLDuplicateCmdData.
class DuplicateXMLElementCmd final : public Command {
public:
    explicit DuplicateXMLElementCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<IXMLDuplicateCmdData> data(this, UseDefaultIID());
        std::vector<XMLReference> created;
        if (!data || DuplicateElement(data->GetElement(), data->GetParent(), data->GetIndex(),
                                      created) != kSuccess) {
            // The command fails without touching the item list, so DoNotify reports whatever list
            // the command already had.
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return;
        }
        data->SetNewElements(created);
        // The list holds the source first, then only the first created element; each later
        // duplicate is reachable only through GetNewElements.
        UIDList items(data->GetElement().GetUIDRef());
        items.Insert(created.front().GetUID());
        SetItemList(items);
    }
    void DoNotify() override
    {
        const Boss* boss = Boss::FromInterface(this);
        InterfacePtr<IDocumentNotifyUtils> notify(UtilsBoss::QueryUtils<IDocumentNotifyUtils>());
        // Broadcasts whenever the boss and the notify utils exist, since this command has no
        // notify flag to consult.
        if (boss && notify) {
            notify->NotifyDocumentObservers(*GetItemList(), boss->GetClass(), IID_IDOCUMENT, this);
        }
    }
    PMString* CreateName() override { return new PMString("Duplicate Element"); }
};

HOST_REGISTER_IMPLEMENTATION(XMLDuplicateCmdData, kXMLDuplicateCmdDataImpl);
HOST_REGISTER_IMPLEMENTATION(DuplicateXMLElementCmd, kDuplicateXMLElementCmdImpl);

}  // namespace host
