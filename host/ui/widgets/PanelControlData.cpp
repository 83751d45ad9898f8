/*
 * Holds a container widget's ordered children as counted references and keeps each child's
 * IWidgetParent link pointing at the container's boss. Adding a child sets the link; removing one,
 * clearing the list or destroying the container resets it to null. AddWidget first takes the
 * widget out of any previous container and ignores a widget that would create a cycle.
 */
#include "host/ui/widgets/IPanelControlData.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IWidgetParent.h"

#include <algorithm>
#include <vector>

namespace host {

// True when `candidate` is `widget` or lies below it.
static bool isSelfOrBelow(const IPMUnknown* candidate, const IPMUnknown* widget)
{
    InterfacePtr<IPMUnknown> current(candidate, IID_IPMUNKNOWN);
    InterfacePtr<IPMUnknown> target(widget, IID_IPMUNKNOWN);
    while (current) {
        if (current == target) {
            return true;
        }
        InterfacePtr<IWidgetParent> link(current, UseDefaultIID());
        // The walk climbs through parent links and ends at a widget with no link or no parent.
        current = InterfacePtr<IPMUnknown>(link ? link->GetParent() : nullptr, IID_IPMUNKNOWN);
    }
    return false;
}

static void setParent(IControlView* widget, IPMUnknown* parent)
{
    InterfacePtr<IWidgetParent> link(widget, UseDefaultIID());
    if (link) {
        link->SetParent(parent);
    }
}

// The host's IPanelControlData (kPanelControlDataImpl).
class PanelControlData final : public CPMUnknown<IPanelControlData> {
public:
    explicit PanelControlData(IPMUnknown* boss) : CPMUnknown<IPanelControlData>(boss) {}

    ~PanelControlData() override
    {
        // The children stay (others may hold them) but have no parent any more.
        for (const InterfacePtr<IControlView>& child : mChildren) {
            setParent(child.get(), nullptr);
        }
    }

    int32 Length() const override { return static_cast<int32>(mChildren.size()); }

    IControlView* GetWidget(int32 index) const override
    {
        if (index < 0 || index >= Length()) {
            return nullptr;
        }
        return mChildren[static_cast<std::size_t>(index)].get();
    }

    int32 GetIndex(const IControlView* widget) const override
    {
        InterfacePtr<IControlView> view(widget, UseDefaultIID());
        for (std::size_t i = 0; i < mChildren.size(); ++i) {
            if (mChildren[i] == view) {
                return static_cast<int32>(i);
            }
        }
        return -1;
    }

    void AddWidget(IControlView* widget, int32 index) override
    {
        InterfacePtr<IControlView> view(widget, UseDefaultIID());
        // Adding the panel itself, or any container above it, would turn the tree into a cycle, so
        // such a widget is ignored.
        if (!view || isSelfOrBelow(mBoss, view)) {
            return;
        }
        InterfacePtr<IWidgetParent> link(view, UseDefaultIID());
        // A widget has at most one container, so it leaves its old one first, even when that is
        // this panel. Moving a child from index 0 to index 2 of three children removes it first,
        // leaving two children, so index 2 then appends.
        InterfacePtr<IPanelControlData> oldParent(link ? link->GetParent() : nullptr,
                                                  UseDefaultIID());
        if (oldParent) {
            oldParent->RemoveWidget(view);
        }
        // Any index outside 0 to Length(), -1 included, appends.
        if (index < 0 || index > Length()) {
            index = Length();
        }
        mChildren.insert(mChildren.begin() + index, view);
        setParent(view, mBoss);
    }

    void RemoveWidget(int32 index) override
    {
        if (index < 0 || index >= Length()) {
            return;
        }
        // Kept until the parent link is cleared: the list may hold the last reference.
        InterfacePtr<IControlView> child = mChildren[static_cast<std::size_t>(index)];
        mChildren.erase(mChildren.begin() + index);
        setParent(child, nullptr);
    }

    // A widget that is not a child gives index -1, which the indexed overload ignores.
    void RemoveWidget(IControlView* widget) override { RemoveWidget(GetIndex(widget)); }

    void RemoveAll() override
    {
        std::vector<InterfacePtr<IControlView>> children;
        // The list is emptied before any link is reset, so while links are being cleared the panel
        // already reports no children.
        children.swap(mChildren);
        for (const InterfacePtr<IControlView>& child : children) {
            setParent(child.get(), nullptr);
        }
    }

    IControlView* FindWidget(WidgetID widgetID, int32 depth) const override
    {
        // A depth of 1 searches only the direct children, and each level down costs one, so a
        // depth of 2 also reaches grandchildren.
        if (depth < 1) {
            return nullptr;
        }
        for (const InterfacePtr<IControlView>& child : mChildren) {
            // The search is pre-order: a match deep inside an earlier child's subtree is returned
            // before a later direct child with the same ID.
            if (child->GetWidgetID() == widgetID) {
                return child.get();
            }
            InterfacePtr<IPanelControlData> below(child, UseDefaultIID());
            if (IControlView* found = below ? below->FindWidget(widgetID, depth - 1) : nullptr) {
                return found;
            }
        }
        return nullptr;
    }

private:
    std::vector<InterfacePtr<IControlView>> mChildren;
};

HOST_REGISTER_IMPLEMENTATION(PanelControlData, kPanelControlDataImpl);

}  // namespace host
