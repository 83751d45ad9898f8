/*
 * Implements the host's control view as stored state: ID, definition, frame, flags, picture and a
 * redraw counter. Parent lookups go through the widget's IWidgetParent link. The window origin,
 * visibility and highlighting come from walking that chain upward, while Enable walks downward
 * through IPanelControlData. MoveTo and Resize build a new frame and pass it to SetFrame, the one
 * place where a frame change counts a redraw.
 */
#include "host/ui/widgets/DVControlView.h"

#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/views/ViewDefinition.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/IWidgetParent.h"

// The view of the container that holds `widget`, without a reference; null for none. The
// container holds the widget, so its view outlives the call.
static IControlView* findParentOf(const IControlView* widget)
{
    // A widget without the parent link, or whose link has no parent, yields null.
    InterfacePtr<IWidgetParent> link(widget, UseDefaultIID());
    InterfacePtr<IControlView> parent(link ? link->GetParent() : nullptr, UseDefaultIID());
    return parent.get();
}

void DVControlView::Init(WidgetID widgetID, const PMRect& frame, RsrcID picture)
{
    mWidgetID = widgetID;
    mFrame = frame;
    mPicture = picture;
    // With no definition the widget stays visible. Init sets the flag directly, so no redraw is
    // counted.
    mVisible = !mDefinition || mDefinition->mVisible ? kTrue : kFalse;
}

WidgetKind DVControlView::GetKind() const
{
    return mDefinition ? mDefinition->mKind : WidgetKind::kPanel;
}

void DVControlView::SetFrame(const PMRect& frame, bool16 invalidate)
{
    mFrame = frame;
    if (invalidate) {
        Invalidate();
    }
}

void DVControlView::MoveTo(const PMPoint& leftTop, bool16 invalidate)
{
    PMRect frame = mFrame;
    frame.MoveTo(leftTop);
    SetFrame(frame, invalidate);
}

void DVControlView::Resize(const PMPoint& dimensions, bool16 invalidate)
{
    PMRect frame = mFrame;
    frame.SetWidth(dimensions.X());
    frame.SetHeight(dimensions.Y());
    SetFrame(frame, invalidate);
}

PMPoint DVControlView::GetWindowOrigin() const
{
    // The top-level container's frame does not move its own coordinates.
    PMPoint origin;
    const IControlView* current = this;
    while (const IControlView* parent = findParentOf(current)) {
        // Adds the frame corner of every widget that has a parent, leaving out the top-level one.
        // A widget at (10, 20) in a panel at (5, 5) inside the top-level container gets the origin
        // (15, 25).
        origin = origin + PMPoint(current->GetFrame().Left(), current->GetFrame().Top());
        current = parent;
    }
    return origin;
}

PMPoint DVControlView::LocalToWindow(const PMPoint& local) const
{
    return local + GetWindowOrigin();
}

PMPoint DVControlView::WindowToLocal(const PMPoint& window) const
{
    return window - GetWindowOrigin();
}

PMRect DVControlView::ParentToWindow(const PMRect& inParent) const
{
    const PMPoint own(GetFrame().Left(), GetFrame().Top());
    // Subtracting the widget's own corner leaves the origin of its container. In the example
    // above, a rectangle at (10, 20) in the panel maps to (15, 25).
    const PMPoint shift = GetWindowOrigin() - own;
    return PMRect(inParent.Left() + shift.X(), inParent.Top() + shift.Y(),
                  inParent.Right() + shift.X(), inParent.Bottom() + shift.Y());
}

void DVControlView::Enable(bool16 enable, bool16 invalidate)
{
    mEnabled = enable ? kTrue : kFalse;
    if (invalidate) {
        Invalidate();
    }
    // A widget that is not a container stops after setting its own flag.
    InterfacePtr<IPanelControlData> children(this, UseDefaultIID());
    if (!children) {
        return;
    }
    for (int32 i = 0; i < children->Length(); ++i) {
        // Held: a child's Enable may run plug-in code.
        InterfacePtr<IControlView> child(children->GetWidget(i), UseDefaultIID());
        if (child) {
            child->Enable(enable, invalidate);
        }
    }
}

void DVControlView::Show(bool16 show)
{
    mVisible = show ? kTrue : kFalse;
    Invalidate();
}

bool16 DVControlView::IsVisible() const
{
    if (!mVisible) {
        return kFalse;
    }
    const IControlView* parent = FindParentView();
    // Any hidden ancestor hides the widget; the walk ends at the top-level container, which has no
    // parent.
    return parent ? parent->IsVisible() : kTrue;
}

void DVControlView::SetHighlighted(bool16 highlighted)
{
    mHighlighted = highlighted ? kTrue : kFalse;
    Invalidate();
}

bool16 DVControlView::IsHighlighted() const
{
    if (mHighlighted) {
        return kTrue;
    }
    const IControlView* parent = FindParentView();
    return parent ? parent->IsHighlighted() : kFalse;
}

void DVControlView::Draw(IPMUnknown*) {}

IControlView* DVControlView::FindParentView() const
{
    return findParentOf(this);
}

namespace host {
HOST_REGISTER_IMPLEMENTATION(DVControlView, kHostedControlViewImpl);
}  // namespace host
