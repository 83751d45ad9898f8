#pragma once

#include "host/core/geometry/PMRect.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/ui/widgets/WidgetKind.h"

struct WidgetDefinition;

// The view of a widget, on every widget: its widget ID, kind, frame (in its parent's
// coordinates), enabled, visible and highlighted flags, picture resource and the count of
// redraw requests, and its drawing. DVControlView is the host's implementation; owner-drawn
// widgets derive from it and draw themselves.
class IControlView : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICONTROLVIEW;

    // Called once by the host when it makes the widget, before the widget gets its initial
    // value (see InstantiateView).
    virtual void Init(WidgetID widgetID, const PMRect& frame, RsrcID picture) = 0;

    virtual WidgetID GetWidgetID() const = 0;
    virtual void SetWidgetID(WidgetID widgetID) = 0;
    // The kind of the widget's resource row; kPanel for a widget made without one.
    virtual WidgetKind GetKind() const = 0;
    // The resource row the widget was made from (borrowed from its library), or null.
    virtual const WidgetDefinition* GetDefinition() const = 0;
    // Host only: set by InstantiateView before Init.
    virtual void SetDefinition(const WidgetDefinition* definition) = 0;

    virtual PMRect GetFrame() const = 0;
    virtual void SetFrame(const PMRect& frame, bool16 invalidate = kTrue) = 0;
    // Keeps the size.
    virtual void MoveTo(const PMPoint& leftTop, bool16 invalidate = kTrue) = 0;
    // Keeps the top-left corner; `dimensions` is (width, height).
    virtual void Resize(const PMPoint& dimensions, bool16 invalidate = kTrue) = 0;
    // The size the view accepts for a proposed size (width, height): the panel manager resizes
    // a panel to this answer. DVControlView accepts any size; panel views set their limits.
    virtual PMPoint ConstrainDimensions(const PMPoint& dimensions) const = 0;

    // Coordinates. A widget's own coordinates put its frame's top-left corner at (0, 0); the
    // window's are the own coordinates of the top-level container (the widget that nothing
    // holds), whose frame only gives its size. The mouse (events, GetMousePosition) is in
    // window coordinates.
    virtual PMPoint LocalToWindow(const PMPoint& local) const = 0;
    virtual PMPoint WindowToLocal(const PMPoint& window) const = 0;
    // A rectangle in the coordinates of the widget's container, such as the widget's frame, in
    // window coordinates.
    virtual PMRect ParentToWindow(const PMRect& inParent) const = 0;

    // Enabling and disabling apply to the widget and every widget below it.
    virtual void Enable(bool16 enable = kTrue, bool16 invalidate = kTrue) = 0;
    virtual void Disable(bool16 invalidate = kTrue) = 0;
    virtual bool16 IsEnabled() const = 0;

    // Hiding a container hides what it holds: IsVisible answers false while the widget or any
    // widget above it is hidden. Showing and hiding invalidate.
    virtual void Show(bool16 show = kTrue) = 0;
    virtual void Hide() = 0;
    virtual bool16 IsVisible() const = 0;

    // The highlighted colours apply while the widget or a widget above it (a selected list
    // row) is highlighted.
    virtual void SetHighlighted(bool16 highlighted) = 0;
    virtual bool16 IsHighlighted() const = 0;

    // A redraw request: counted, since nothing is shown.
    virtual void Invalidate() = 0;
    virtual int32 GetInvalidationCount() const = 0;

    // The picture resource (icons); the invalid ID for none.
    virtual void SetRsrcID(RsrcID picture) = 0;
    virtual RsrcID GetRsrcID() const = 0;

    // Draws the widget in its own coordinates (its frame moved to 0, 0) into the view port, a
    // boss that has a graphics port (IGraphicsPort) when it can be drawn into; see
    // GraphicsContext. Drawing what the widget holds is the caller's business
    // (DrawWidgetTree).
    virtual void Draw(IPMUnknown* viewPort) = 0;
};
