/*
 * Collects view tables by plug-in and checks them against the class table, adding one readable
 * message per fault to mProblems. Add records a pointer to each row of a table, and Find and
 * FindPlugInOf search those entries in the order they were added. Check walks every entry and
 * skips later duplicates of a (plug-in, resource ID) pair. It hands each remaining view to
 * CheckView, which checks the depth tree, calls CheckWidget and CheckRowStyles for each row, and
 * then calls CheckClusters for the whole view. Problems pile up across calls to Check, and its
 * result counts only those added by that call.
 */
#include "host/ui/views/ViewRegistry.h"

#include "host/core/ids/TreeViewIDs.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/ClassTable.h"
#include "host/ui/views/WidgetClasses.h"

#include <algorithm>
#include <functional>
#include <sstream>

namespace host {

// Formats an ID's raw value as lowercase hexadecimal with a 0x prefix, so an ID of 255 reads 0xff
// in messages.
template <class ID>
static std::string hex(ID id)
{
    std::ostringstream out;
    out << "0x" << std::hex << id.Get();
    return out.str();
}

// Kinds that hold entries and a selection.
static bool isList(WidgetKind kind)
{
    return kind == WidgetKind::kDropDown || kind == WidgetKind::kComboBox;
}

// Kinds whose state must be 0, 1 or 2.
static bool isTriState(WidgetKind kind)
{
    return kind == WidgetKind::kCheckBox || kind == WidgetKind::kRadioButton ||
           kind == WidgetKind::kButton;
}

void ViewRegistry::Add(PluginID plugIn, TableRef<ViewDefinition> views)
{
    for (const ViewDefinition& view : views) {
        // Stores the address of each row of the borrowed table, so the table must outlive the
        // registry. A duplicate ID is kept here and reported by Check.
        mViews.push_back({plugIn, &view});
    }
}

const ViewDefinition* ViewRegistry::Find(PluginID plugIn, RsrcID resourceID) const
{
    // The first match in insertion order wins, and Check relies on this to tell the first
    // definition of an ID from later ones.
    for (const Entry& entry : mViews) {
        if (entry.mPlugIn == plugIn && entry.mView->mResourceID == resourceID) {
            return entry.mView;
        }
    }
    return nullptr;
}

PluginID ViewRegistry::FindPlugInOf(const WidgetDefinition* widget) const
{
    // std::less orders pointers into different tables too.
    const std::less<const WidgetDefinition*> before;
    // A widget belongs to a view when its address lies in [begin, end) of that view's row table;
    // the first such entry gives the plug-in.
    for (const Entry& entry : mViews) {
        const TableRef<WidgetDefinition>& rows = entry.mView->mWidgets;
        if (!before(widget, rows.begin()) && before(widget, rows.end())) {
            return entry.mPlugIn;
        }
    }
    return PluginID();
}

ErrorCode ViewRegistry::Check(const ClassTable& classes)
{
    const std::size_t problemsBefore = mProblems.size();
    for (std::size_t i = 0; i < mViews.size(); ++i) {
        const Entry& entry = mViews[i];
        // Find answers the first entry with this key, so any entry it does not answer is a later
        // duplicate. That entry is reported and not checked, while the first is checked as usual.
        if (Find(entry.mPlugIn, entry.mView->mResourceID) != entry.mView) {
            mProblems.push_back("view " + hex(entry.mView->mResourceID) + " of plug-in " +
                                hex(entry.mPlugIn) + " is defined twice");
            continue;
        }
        CheckView(entry, classes);
    }
    // Only problems added by this run count, so faults left in mProblems by an earlier run do not
    // make a clean run fail.
    return mProblems.size() == problemsBefore ? kSuccess : kFailure;
}

void ViewRegistry::CheckView(const Entry& entry, const ClassTable& classes)
{
    const ViewDefinition& view = *entry.mView;
    const std::string where = "view " + hex(view.mResourceID) + " of plug-in " + hex(entry.mPlugIn);
    // An empty view has no root, so nothing else in it is checked.
    if (view.mWidgets.empty()) {
        mProblems.push_back(where + " has no widgets");
        return;
    }
    for (std::size_t row = 0; row < view.mWidgets.size(); ++row) {
        const WidgetDefinition& widget = view.mWidgets[row];
        const std::string at =
            where + ", row " + std::to_string(row) + " (widget " + hex(widget.mWidgetID) + ")";
        // Row 0 must be the root at depth 0. Each later row must sit below the root (depth 1 or
        // more) and at most one level below the row before it. Depths 0, 1, 2, 1 all fit; for 0, 2
        // the second row fails with expected 1 to 1.
        const int32 expectedMax = row == 0 ? 0 : view.mWidgets[row - 1].mDepth + 1;
        const int32 expectedMin = row == 0 ? 0 : 1;
        if (widget.mDepth < expectedMin || widget.mDepth > expectedMax) {
            mProblems.push_back(at + ": depth " + std::to_string(widget.mDepth) +
                                " does not fit the tree (expected " + std::to_string(expectedMin) +
                                " to " + std::to_string(expectedMax) + ")");
            // A broken tree leaves the containment of later rows undefined, so the rest of the
            // view goes unchecked, its radio clusters included.
            return;
        }
        // A row holds others exactly when the next row is deeper; the last row holds nothing.
        const bool holdsOthers =
            row + 1 < view.mWidgets.size() && view.mWidgets[row + 1].mDepth > widget.mDepth;
        CheckWidget(at, widget, holdsOthers, classes);
        CheckRowStyles(at, entry.mPlugIn, widget, classes);
    }
    CheckClusters(where, view);
}

void ViewRegistry::CheckWidget(const std::string& where, const WidgetDefinition& widget,
                               bool holdsOthers, const ClassTable& classes)
{
    // A row that names no class of its own uses the host's class for its kind.
    const ClassID widgetClass =
        widget.mClass.IsValid() ? widget.mClass : StandardWidgetClass(widget.mKind);
    const ResolvedClass* resolved = classes.Find(widgetClass);
    // Without the class no interface can be checked, so all of this widget's other checks are
    // skipped too.
    if (!resolved) {
        mProblems.push_back(where + ": unknown class " + hex(widgetClass));
        return;
    }
    // Each missing interface gets its own message.
    for (PMIID needed : RequiredWidgetInterfaces(widget.mKind)) {
        if (resolved->FindIndex(needed) < 0) {
            mProblems.push_back(where + ": class " + hex(widgetClass) + " lacks interface " +
                                hex(needed) + " (kind " + GetWidgetKindName(widget.mKind) + ")");
        }
    }
    if (holdsOthers && resolved->FindIndex(IID_IPANELCONTROLDATA) < 0) {
        mProblems.push_back(where + ": holds widgets but is no container");
    }
    if (holdsOthers && widget.mKind == WidgetKind::kTreeView) {
        mProblems.push_back(where + ": a tree view holds only the rows it makes");
    }
    if (isTriState(widget.mKind) && (widget.mState < 0 || widget.mState > 2)) {
        mProblems.push_back(where + ": tri-state " + std::to_string(widget.mState) +
                            " is not 0, 1 or 2");
    }
    // Entries, or a selection other than -1, are faults on any kind except drop-downs and combo
    // boxes.
    if (!isList(widget.mKind) && (!widget.mEntries.empty() || widget.mSelected != -1)) {
        mProblems.push_back(where + ": kind " + GetWidgetKindName(widget.mKind) +
                            " has no entries to hold or select");
    }
    const int32 entryCount = static_cast<int32>(widget.mEntries.size());
    // On a list the selection is -1 or an index below the entry count; with no entries only -1
    // passes.
    if (isList(widget.mKind) && (widget.mSelected < -1 || widget.mSelected >= entryCount)) {
        mProblems.push_back(where + ": selected entry " + std::to_string(widget.mSelected) +
                            " is not one of its " + std::to_string(entryCount) + " entries");
    }
    const bool numberBox =
        widget.mKind == WidgetKind::kNumberBox || widget.mKind == WidgetKind::kMeasurementBox;
    // A set range is a fault on any other kind, and on a number or measurement box whose lowest is
    // not at most its highest. Both cases share one message.
    if (widget.mRange.IsSet() &&
        (!numberBox || !(widget.mRange.mLowest <= widget.mRange.mHighest))) {
        mProblems.push_back(where + ": a range is for number and measurement boxes, lowest first");
    }
}

void ViewRegistry::CheckRowStyles(const std::string& where, PluginID plugIn,
                                  const WidgetDefinition& widget, const ClassTable& classes)
{
    // Widgets that are not tree views may carry neither row styles nor a shown root.
    if (widget.mKind != WidgetKind::kTreeView) {
        if (!widget.mRowStyles.empty() || widget.mShowRoot) {
            mProblems.push_back(where + ": kind " + GetWidgetKindName(widget.mKind) +
                                " has no rows (row styles and a shown root are for tree views)");
        }
        return;
    }
    for (const RowStyleDefinition& style : widget.mRowStyles) {
        const std::string at = where + ", row style " + std::to_string(style.mStyle);
        // Row views are looked up only among the views of the same plug-in.
        const ViewDefinition* rowView = Find(plugIn, style.mRowView);
        if (!rowView) {
            mProblems.push_back(at + ": no view " + hex(style.mRowView) + " in the plug-in");
            continue;
        }
        if (rowView->mWidgets.empty()) {
            continue;  // reported with that view
        }
        const WidgetDefinition& root = rowView->mWidgets[0];
        const ClassID rowClass =
            root.mClass.IsValid() ? root.mClass : StandardWidgetClass(root.mKind);
        const ResolvedClass* resolved = classes.Find(rowClass);
        // An unknown class is not reported here, because Check reports it when it checks the row
        // view itself. A known class must have tree node data to serve as a row.
        if (resolved && resolved->FindIndex(IID_ITREENODEIDDATA) < 0) {
            mProblems.push_back(at + ": view " + hex(style.mRowView) + " is no row (class " +
                                hex(rowClass) + " lacks interface " + hex(IID_ITREENODEIDDATA) +
                                ")");
        }
    }
}

void ViewRegistry::CheckClusters(const std::string& where, const ViewDefinition& view)
{
    // Members already seen in any cluster of this view, to catch a member listed in two clusters.
    std::vector<WidgetID> clustered;
    for (const RadioClusterDefinition& cluster : view.mRadioClusters) {
        for (WidgetID member : cluster.mMembers) {
            const std::string at = where + ", radio cluster member " + hex(member);
            // A repeated member is reported each time it recurs and is not checked again.
            if (std::find(clustered.begin(), clustered.end(), member) != clustered.end()) {
                mProblems.push_back(at + ": in more than one cluster");
                continue;
            }
            clustered.push_back(member);
            const auto count = std::count_if(
                view.mWidgets.begin(), view.mWidgets.end(),
                [member](const WidgetDefinition& widget) { return widget.mWidgetID == member; });
            const auto radio = std::find_if(
                view.mWidgets.begin(), view.mWidgets.end(),
                [member](const WidgetDefinition& widget) { return widget.mWidgetID == member; });
            // A count of 0 means the member names no widget of the view, and a count above 1 makes
            // the ID ambiguous. Only a single match is checked for its kind, so radio is
            // dereferenced only when it found a widget.
            if (count != 1) {
                mProblems.push_back(at + ": appears " + std::to_string(count) +
                                    " times in the view (must be once)");
            } else if (radio->mKind != WidgetKind::kRadioButton) {
                mProblems.push_back(at + ": is of kind " + GetWidgetKindName(radio->mKind) +
                                    ", not a radio button");
            }
        }
    }
}

}  // namespace host
