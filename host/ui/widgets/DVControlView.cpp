#include "host/ui/widgets/DVControlView.h"

#include "host/core/HostFactoryList.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/views/ViewDefinition.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/IWidgetParent.h"

void DVControlView::Init(WidgetID widgetID, const PMRect& frame, RsrcID picture)
{
    mWidgetID = widgetID;
    mFrame = frame;
    mPicture = picture;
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

void DVControlView::Enable(bool16 enable, bool16 invalidate)
{
    mEnabled = enable ? kTrue : kFalse;
    if (invalidate) {
        Invalidate();
    }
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

void DVControlView::Draw(IPMUnknown*)
{
}

IControlView* DVControlView::FindParentView() const
{
    InterfacePtr<IWidgetParent> link(this, UseDefaultIID());
    InterfacePtr<IControlView> parent(link ? link->GetParent() : nullptr, UseDefaultIID());
    // The container holds this widget, so its view outlives the call.
    return parent.get();
}

namespace host {
HOST_REGISTER_IMPLEMENTATION(DVControlView, kHostedControlViewImpl);
} // namespace host
