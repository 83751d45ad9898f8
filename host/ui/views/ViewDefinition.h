#pragma once

#include "host/core/base/TableRef.h"
#include "host/core/base/TypedID.h"
#include "host/core/geometry/PMRect.h"
#include "host/ui/widgets/NumberRange.h"
#include "host/ui/widgets/WidgetKind.h"

// View resources as resource tables declare them (plain constexpr data): the widget tree of a
// panel, dialog or list row, by resource ID. The host makes widgets from them (see
// InstantiateView); the tables are borrowed from their library for as long as it is loaded.

// A row style of a tree view: the view resource of the rows drawn in that style, defined by the
// same plug-in as the tree's view; its root widget is a row (has the row's node data).
struct RowStyleDefinition {
    int32 mStyle;
    RsrcID mRowView;
};

// One widget of a view. A view lists its widgets in pre-order with their depth: the view's own
// widget (a container) at depth 0 first, then each child at its parent's depth + 1 right after
// the parent or after the parent's earlier children and their subtrees. Frames are in the
// parent's coordinates. Everything but depth, kind, ID and frame is optional:
//     Widget(1, WidgetKind::kCheckBox, kShowAllWidgetID, {10, 10, 150, 30})
//         .Text("kShowAllKey").State(kStateOn)
struct WidgetDefinition {
    int32 mDepth = 0;
    WidgetKind mKind = WidgetKind::kPanel;
    WidgetID mWidgetID;
    PMRect mFrame;
    // kInvalidClass: the kind's host class.
    ClassID mClass;
    // The initial text (label of a check box, radio button or button); null for none. A
    // translatable text is a localisation key, shown translated.
    const char* mText = nullptr;
    bool mTextTranslatable = true;
    // Tri-state (0 off, 1 mixed, 2 on) or boolean (0 off, anything else on).
    int32 mState = 0;
    // The entries of a drop-down or combo box, translatable like the text.
    TableRef<const char*> mEntries;
    bool mEntriesTranslatable = true;
    // The selected entry, -1 for none.
    int32 mSelected = -1;
    RsrcID mPicture;
    bool mEnabled = true;
    bool mVisible = true;
    // A tree view's row styles, and whether it shows its root node as a row (most lists hide
    // it: the rows are the root's children).
    TableRef<RowStyleDefinition> mRowStyles;
    bool mShowRoot = false;
    // The numbers a number or measurement box takes (unset: any text; see NumberRange).
    host::NumberRange mRange;

    constexpr WidgetDefinition Class(ClassID widgetClass) const
    {
        WidgetDefinition copy = *this;
        copy.mClass = widgetClass;
        return copy;
    }
    constexpr WidgetDefinition Text(const char* text) const
    {
        WidgetDefinition copy = *this;
        copy.mText = text;
        copy.mTextTranslatable = true;
        return copy;
    }
    constexpr WidgetDefinition PlainText(const char* text) const
    {
        WidgetDefinition copy = *this;
        copy.mText = text;
        copy.mTextTranslatable = false;
        return copy;
    }
    constexpr WidgetDefinition State(int32 state) const
    {
        WidgetDefinition copy = *this;
        copy.mState = state;
        return copy;
    }
    constexpr WidgetDefinition Entries(TableRef<const char*> entries) const
    {
        WidgetDefinition copy = *this;
        copy.mEntries = entries;
        copy.mEntriesTranslatable = true;
        return copy;
    }
    constexpr WidgetDefinition PlainEntries(TableRef<const char*> entries) const
    {
        WidgetDefinition copy = *this;
        copy.mEntries = entries;
        copy.mEntriesTranslatable = false;
        return copy;
    }
    constexpr WidgetDefinition Selected(int32 index) const
    {
        WidgetDefinition copy = *this;
        copy.mSelected = index;
        return copy;
    }
    constexpr WidgetDefinition Picture(RsrcID picture) const
    {
        WidgetDefinition copy = *this;
        copy.mPicture = picture;
        return copy;
    }
    constexpr WidgetDefinition Disabled() const
    {
        WidgetDefinition copy = *this;
        copy.mEnabled = false;
        return copy;
    }
    constexpr WidgetDefinition Hidden() const
    {
        WidgetDefinition copy = *this;
        copy.mVisible = false;
        return copy;
    }
    constexpr WidgetDefinition RowStyles(TableRef<RowStyleDefinition> styles) const
    {
        WidgetDefinition copy = *this;
        copy.mRowStyles = styles;
        return copy;
    }
    constexpr WidgetDefinition ShowRoot() const
    {
        WidgetDefinition copy = *this;
        copy.mShowRoot = true;
        return copy;
    }
    constexpr WidgetDefinition Range(host::NumberRange range) const
    {
        WidgetDefinition copy = *this;
        copy.mRange = range;
        return copy;
    }
};

constexpr WidgetDefinition Widget(int32 depth, WidgetKind kind, WidgetID widgetID, PMRect frame)
{
    WidgetDefinition widget;
    widget.mDepth = depth;
    widget.mKind = kind;
    widget.mWidgetID = widgetID;
    widget.mFrame = frame;
    return widget;
}

// Radio buttons of a view that exclude each other: turning one on turns the others off.
struct RadioClusterDefinition {
    TableRef<WidgetID> mMembers;
};

// A view resource: its ID, its widgets (see WidgetDefinition) and its radio clusters.
struct ViewDefinition {
    RsrcID mResourceID;
    TableRef<WidgetDefinition> mWidgets;
    TableRef<RadioClusterDefinition> mRadioClusters;
};
