/*
 * Keeps the session's mouse position as a plain stored point and reads it back for the session in
 * which the code runs.
 */
#include "host/ui/events/IMousePosition.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/ISession.h"

namespace host {

// The host's IMousePosition (kMousePositionImpl).
class MousePosition final : public CPMUnknown<IMousePosition> {
public:
    explicit MousePosition(IPMUnknown* boss) : CPMUnknown<IMousePosition>(boss) {}

    PMPoint Get() const override { return mWhere; }
    void Set(const PMPoint& where) override { mWhere = where; }

private:
    PMPoint mWhere;
};

// Registers the class as kMousePositionImpl, so the host can make it for a boss that names that
// implementation.
HOST_REGISTER_IMPLEMENTATION(MousePosition, kMousePositionImpl);

}  // namespace host

PMPoint GetMousePosition()
{
    InterfacePtr<IMousePosition> mouse(GetExecutionContextSession(), UseDefaultIID());
    // Without a session or a mouse position the origin is answered.
    return mouse ? mouse->Get() : PMPoint();
}
