/*
 * Answers, for any point and view, the host cursor kept by the session's ICursorMgr.
 */
#include "host/ui/tools/CToolCursorProvider.h"

#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/ISession.h"
#include "host/ui/tools/ICursorMgr.h"

CursorChoice CToolCursorProvider::GetCursor(const PMPoint& /*globalWhere*/,
                                            const IControlView* /*view*/)
{
    InterfacePtr<ICursorMgr> cursors(GetExecutionContextSession(), UseDefaultIID());
    // With no cursor manager on the session, the answer is a default CursorChoice, whose ID is
    // kNoCursorID.
    return cursors ? cursors->GetHostCursor() : CursorChoice();
}

HOST_REGISTER_IMPLEMENTATION(CToolCursorProvider, kToolCursorProviderImpl);
