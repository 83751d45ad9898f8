/*
 * Shared helpers the layout commands call from Do and DoNotify: failing with a cause, checking the
 * items a command will change, broadcasting the change, and rewriting an item's matrix so that it
 * moves in pasteboard space.
 */
#include "host/document/layout/LayoutCommandSupport.h"

#include "host/core/commands/ErrorUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/commands/IDocumentNotifyUtils.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ISpreadLayer.h"
#include "host/document/layout/ITransform.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/document/layout/PasteboardGeometry.h"

namespace host {

void FailCommand(const std::string& cause)
{
    ErrorUtils::PMSetGlobalErrorCode(kFailure, cause);
}

// Two passes: every item is checked for being a page item before any lock is checked, so an item
// that is no page item is reported even when an earlier one lies on a locked layer. An empty list
// passes.
bool CheckChangeablePageItems(const UIDList& items)
{
    for (int32 i = 0; i < items.Length(); ++i) {
        if (!IsPageItem(InterfacePtr<IPMUnknown>(items.GetRef(i), IID_IPMUNKNOWN))) {
            FailCommand("#" + std::to_string(items.At(i).Get()) + " is no page item");
            return false;
        }
    }
    for (int32 i = 0; i < items.Length(); ++i) {
        InterfacePtr<IHierarchy> item(items.GetRef(i), UseDefaultIID());
        if (IsOnLockedLayer(item)) {
            // GetLayerUID names the item's spread layer; its name goes into the cause, empty when
            // it can't be opened.
            InterfacePtr<ISpreadLayer> layer(UIDRef(items.GetDataBase(), item->GetLayerUID()),
                                             UseDefaultIID());
            FailCommand("the item is on the locked layer \"" +
                        (layer ? layer->GetName().GetUTF8String() : std::string()) + "\"");
            return false;
        }
    }
    return true;
}

void NotifyLayoutChange(ICommand* command, const UIDList& items)
{
    const Boss* boss = Boss::FromInterface(command);
    InterfacePtr<IDocumentNotifyUtils> notify(UtilsBoss::QueryUtils<IDocumentNotifyUtils>());
    // Nothing is sent when the command has no boss or the utils boss has no IDocumentNotifyUtils.
    if (boss && notify) {
        notify->NotifyDocumentObservers(items, boss->GetClass(), IID_IDOCUMENT, command);
    }
}

void ApplyPasteboardMap(IPMUnknown* object, const PMMatrix& map)
{
    InterfacePtr<ITransform> transform(object, UseDefaultIID());
    if (!transform) {
        // An object without ITransform is left unchanged.
        return;
    }
    const PMMatrix parent = ParentToPasteboardMatrix(object);
    const PMMatrix own = transform->GetInnerToParentMatrix();
    // The identity case leaves out the products with the parent matrix and its inverse, which
    // could round.
    if (parent.IsIdentity()) {
        transform->SetInnerToParentMatrix(own * map);
        return;
    }
    // Conjugating by the parent's pasteboard matrix lets `map` act in pasteboard coordinates while
    // the stored matrix stays relative to the parent.
    transform->SetInnerToParentMatrix(own * parent * map * parent.Inverse());
}

}  // namespace host
