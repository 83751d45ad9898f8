#include "host/document/layout/LayoutCommandSupport.h"

#include "host/core/commands/ErrorUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/commands/IDocumentNotifyUtils.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/layout/ITransform.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/document/layout/PasteboardGeometry.h"

namespace host {

void FailCommand()
{
    ErrorUtils::PMSetGlobalErrorCode(kFailure);
}

bool CheckChangeablePageItems(const UIDList& items)
{
    for (int32 i = 0; i < items.Length(); ++i) {
        if (!IsPageItem(InterfacePtr<IPMUnknown>(items.GetRef(i), IID_IPMUNKNOWN))) {
            FailCommand();
            return false;
        }
    }
    if (AnyOnLockedLayer(items)) {
        FailCommand();
        return false;
    }
    return true;
}

void NotifyLayoutChange(ICommand* command, const UIDList& items)
{
    const Boss* boss = Boss::FromInterface(command);
    InterfacePtr<IDocumentNotifyUtils> notify(UtilsBoss::QueryUtils<IDocumentNotifyUtils>());
    if (boss && notify) {
        notify->NotifyDocumentObservers(items, boss->GetClass(), IID_IDOCUMENT, command);
    }
}

void ApplyPasteboardMap(IPMUnknown* object, const PMMatrix& map)
{
    InterfacePtr<ITransform> transform(object, UseDefaultIID());
    if (!transform) {
        return;
    }
    const PMMatrix parent = ParentToPasteboardMatrix(object);
    const PMMatrix own = transform->GetInnerToParentMatrix();
    if (parent.IsIdentity()) {
        transform->SetInnerToParentMatrix(own * map);
        return;
    }
    transform->SetInnerToParentMatrix(own * parent * map * parent.Inverse());
}

}  // namespace host
