#pragma once

#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IControlView;

// The children of a container widget (panel, dialog, list row, group panel), in order. The
// container holds a reference to each child and is its parent (IWidgetParent). Widget IDs
// repeat across rows and panels, so a search looks only below the widget asked: its children,
// each followed by its own subtree (pre-order), and answers the first match.
class IPanelControlData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPANELCONTROLDATA;

    static constexpr int32 kAtEnd = -1;
    // A depth that reaches every widget below.
    static constexpr int32 kWholeTree = 9999;

    virtual int32 Length() const = 0;
    // Borrowed; null outside 0 .. Length() - 1.
    virtual IControlView* GetWidget(int32 index) const = 0;
    // -1 when the widget is no child of this one.
    virtual int32 GetIndex(const IControlView* widget) const = 0;

    // Inserts the widget before `index` (appends for kAtEnd or an index past the end). A widget
    // that has a parent leaves it first; adding a widget to itself or below itself is refused.
    virtual void AddWidget(IControlView* widget, int32 index = kAtEnd) = 0;
    // Removes the child at `index` (nothing outside the range); it has no parent afterwards and
    // goes when nothing else references it.
    virtual void RemoveWidget(int32 index) = 0;
    virtual void RemoveWidget(IControlView* widget) = 0;
    virtual void RemoveAll() = 0;

    // The first widget with this ID below this one, `depth` levels down at most (1: the
    // children only); borrowed; null when none.
    virtual IControlView* FindWidget(WidgetID widgetID, int32 depth = kWholeTree) const = 0;
};
