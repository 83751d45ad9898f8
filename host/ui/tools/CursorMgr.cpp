#include "host/ui/tools/ICursorMgr.h"

#include "host/core/CPMUnknown.h"
#include "host/core/HostFactoryList.h"

namespace host {

// The session's ICursorMgr (kCursorMgrImpl on kSessionBoss).
class CursorMgr final : public CPMUnknown<ICursorMgr> {
public:
    explicit CursorMgr(IPMUnknown* boss) : CPMUnknown<ICursorMgr>(boss) {}

    CursorSpec GetCurrentCursor() const override { return mCurrent; }
    CursorSpec GetHostCursor() const override { return mHost; }
    void SetCurrentCursor(const CursorSpec& cursor) override { mCurrent = cursor; }
    void SetHostCursor(const CursorSpec& cursor) override { mHost = cursor; }

private:
    CursorSpec mCurrent;
    CursorSpec mHost;
};

HOST_REGISTER_IMPLEMENTATION(CursorMgr, kCursorMgrImpl);

} // namespace host
