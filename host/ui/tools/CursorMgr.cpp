/*
 * Holds two separate cursor choices for the session, the current one and the host-supplied one.
 * Each starts as a default CursorChoice and is replaced whole by its setter.
 */
#include "host/ui/tools/ICursorMgr.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"

namespace host {

// The session's ICursorMgr (kCursorMgrImpl on kSessionBoss).
class CursorMgr final : public CPMUnknown<ICursorMgr> {
public:
    explicit CursorMgr(IPMUnknown* boss) : CPMUnknown<ICursorMgr>(boss) {}

    CursorChoice GetCurrentCursor() const override { return mCurrent; }
    CursorChoice GetHostCursor() const override { return mHost; }
    // Each setter copies the choice without any check, and setting one never changes the other.
    void SetCurrentCursor(const CursorChoice& cursor) override { mCurrent = cursor; }
    void SetHostCursor(const CursorChoice& cursor) override { mHost = cursor; }

private:
    CursorChoice mCurrent;
    CursorChoice mHost;
};

HOST_REGISTER_IMPLEMENTATION(CursorMgr, kCursorMgrImpl);

}  // namespace host
