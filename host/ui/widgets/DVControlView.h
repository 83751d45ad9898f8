#pragma once

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/ui/widgets/IControlView.h"

// The host's control view, and the base of the views of owner-drawn widgets: a plug-in view
// derives from it, overrides Draw and keeps every other operation. It draws nothing itself. A
// new view is enabled, visible, not highlighted, at the empty frame, with no picture and no
// redraw request counted; Init sets ID, frame and picture, and hides the widget when its
// resource row (SetDefinition) says so, without counting a redraw request.
class DVControlView : public CPMUnknown<IControlView> {
public:
    explicit DVControlView(IPMUnknown* boss) : CPMUnknown<IControlView>(boss) {}

    void Init(WidgetID widgetID, const PMRect& frame, RsrcID picture) override;

    WidgetID GetWidgetID() const override { return mWidgetID; }
    void SetWidgetID(WidgetID widgetID) override { mWidgetID = widgetID; }
    WidgetKind GetKind() const override;
    const WidgetDefinition* GetDefinition() const override { return mDefinition; }
    void SetDefinition(const WidgetDefinition* definition) override { mDefinition = definition; }

    PMRect GetFrame() const override { return mFrame; }
    void SetFrame(const PMRect& frame, bool16 invalidate) override;
    void MoveTo(const PMPoint& leftTop, bool16 invalidate) override;
    void Resize(const PMPoint& dimensions, bool16 invalidate) override;
    PMPoint ConstrainDimensions(const PMPoint& dimensions) const override { return dimensions; }

    PMPoint LocalToWindow(const PMPoint& local) const override;
    PMPoint WindowToLocal(const PMPoint& window) const override;
    PMRect ParentToWindow(const PMRect& inParent) const override;

    void Enable(bool16 enable, bool16 invalidate) override;
    void Disable(bool16 invalidate) override { Enable(kFalse, invalidate); }
    bool16 IsEnabled() const override { return mEnabled; }

    void Show(bool16 show) override;
    void Hide() override { Show(kFalse); }
    bool16 IsVisible() const override;

    void SetHighlighted(bool16 highlighted) override;
    bool16 IsHighlighted() const override;

    void Invalidate() override { ++mInvalidations; }
    int32 GetInvalidationCount() const override { return mInvalidations; }

    void SetRsrcID(RsrcID picture) override { mPicture = picture; }
    RsrcID GetRsrcID() const override { return mPicture; }

    void Draw(IPMUnknown* viewPort) override;

protected:
    // The view of the container that holds this widget, without a reference; null for none.
    IControlView* FindParentView() const;

private:
    // Where this widget's own (0, 0) lies in window coordinates.
    PMPoint GetWindowOrigin() const;

    WidgetID mWidgetID;
    const WidgetDefinition* mDefinition = nullptr;
    PMRect mFrame;
    bool16 mEnabled = kTrue;
    bool16 mVisible = kTrue;
    bool16 mHighlighted = kFalse;
    int32 mInvalidations = 0;
    RsrcID mPicture;
};
