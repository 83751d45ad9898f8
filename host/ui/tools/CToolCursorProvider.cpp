#include "host/ui/tools/CToolCursorProvider.h"

#include "host/core/HostFactoryList.h"
#include "host/core/ISession.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/tools/ICursorMgr.h"

CursorChoice CToolCursorProvider::GetCursor(const PMPoint& /*globalWhere*/,
                                            const IControlView* /*view*/)
{
    InterfacePtr<ICursorMgr> cursors(GetExecutionContextSession(), UseDefaultIID());
    return cursors ? cursors->GetHostCursor() : CursorChoice();
}

HOST_REGISTER_IMPLEMENTATION(CToolCursorProvider, kToolCursorProviderImpl);
