/*
 * Holds the handle of a widget's container. For QueryParentFor it walks the container chain, going
 * from each boss to the next through that boss's own IWidgetParent.
 */
#include "host/ui/widgets/IWidgetParent.h"

#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"

namespace host {

// The host's IWidgetParent (kWidgetParentImpl): a weak link to the container.
class WidgetParent final : public CPMUnknown<IWidgetParent> {
public:
    explicit WidgetParent(IPMUnknown* boss) : CPMUnknown<IWidgetParent>(boss) {}

    IPMUnknown* GetParent() const override { return mParent.Get(); }

    void SetParent(IPMUnknown* parent) override
    {
        // A null parent, or one that is not part of a boss, clears the link.
        const Boss* boss = Boss::FromInterface(parent);
        mParent = boss ? boss->GetHandle() : BossHandle();
    }

    IPMUnknown* QueryParentFor(PMIID interfaceID) const override
    {
        InterfacePtr<IPMUnknown> current(GetParent(), IID_IPMUNKNOWN);
        // The search begins at the parent, never the widget itself. It returns the nearest
        // ancestor's interface as QueryInterface gives it, or null past the top.
        while (current) {
            if (IPMUnknown* found = current->QueryInterface(interfaceID)) {
                return found;
            }
            InterfacePtr<IWidgetParent> link(current, UseDefaultIID());
            current = InterfacePtr<IPMUnknown>(link ? link->GetParent() : nullptr, IID_IPMUNKNOWN);
        }
        return nullptr;
    }

private:
    BossHandle mParent;
};

HOST_REGISTER_IMPLEMENTATION(WidgetParent, kWidgetParentImpl);

}  // namespace host
