/*
 * Reads what a widget shows through whichever optional interfaces it has, turns that state into
 * one line of text, and dumps a whole widget hierarchy as such lines. ReadWidgetState fills a
 * WidgetState field group by field group, using readColors for colours and fonts and readNode for
 * tree rows. DescribeWidgetState formats only the parts that are present or differ from the usual
 * defaults. dump walks depth-first, taking a tree view's rows from its manager and any other
 * widget's children from its panel data.
 */
#include "host/testkit/WidgetState.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/drawing/WidgetDrawing.h"
#include "host/ui/treeview/ITreeNodeIDData.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/widgets/IBooleanControlData.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IDropDownListController.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/IStringListControlData.h"
#include "host/ui/widgets/ITextControlData.h"
#include "host/ui/widgets/ITextValue.h"
#include "host/ui/widgets/ITriStateControlData.h"
#include "host/ui/widgets/IWidgetColorData.h"
#include "host/ui/widgets/IWidgetFileData.h"
#include "host/ui/widgets/IWidgetFontData.h"
#include "host/ui/widgets/IWidgetParent.h"

#include "host/core/strings/PMString.h"
#include <sstream>

namespace host {

// The two states read for colours and fonts; each is used directly as the index into the two-entry
// mColors and mFonts arrays.
static constexpr IWidgetColorData::ColorState kStates[] = {IWidgetColorData::kNormalState,
                                                           IWidgetColorData::kHighlightedState};

// Sets mHasColors and mHasFonts from which interfaces the widget has; the entries of a missing
// interface keep their defaults.
static void readColors(const IControlView* widget, WidgetState& state)
{
    InterfacePtr<IWidgetColorData> colors(widget, UseDefaultIID());
    InterfacePtr<IWidgetFontData> fonts(widget, UseDefaultIID());
    state.mHasColors = colors != nullptr;
    state.mHasFonts = fonts != nullptr;
    for (IWidgetColorData::ColorState colorState : kStates) {
        WidgetStateColors& shown = state.mColors[colorState];
        if (colors) {
            shown.mBackgroundIndex = colors->GetBackgroundColorIndex(colorState);
            // An index equal to kExplicitColor means the widget stores its own RGB value; any
            // other index is looked up in the interface colour table.
            shown.mBackground = shown.mBackgroundIndex == IWidgetColorData::kExplicitColor
                                    ? colors->GetBackgroundRGBColor(colorState)
                                    : GetInterfaceColor(shown.mBackgroundIndex);
            shown.mTextIndex = colors->GetTextColorIndex(colorState);
            shown.mText = shown.mTextIndex == IWidgetColorData::kExplicitColor
                              ? colors->GetTextRGBColor(colorState)
                              : GetInterfaceColor(shown.mTextIndex);
        }
        if (fonts) {
            state.mFonts[colorState] = GetInterfaceFont(fonts->GetFontID(colorState));
        }
    }
}

static void readNode(const IControlView* widget, WidgetState& state)
{
    // Only widgets with tree node data are tree rows; all others keep mNode absent and
    // mNodeExpanded false.
    InterfacePtr<ITreeNodeIDData> node(widget, UseDefaultIID());
    if (!node) {
        return;
    }
    state.mNode = node->Get().GetDescription().GetUTF8String();
    InterfacePtr<IWidgetParent> parent(widget, UseDefaultIID());
    // The tree manager is asked for through the widget's parent; with no parent or no manager
    // found, the row reads as not expanded.
    InterfacePtr<ITreeViewMgr> tree(
        parent ? static_cast<ITreeViewMgr*>(parent->QueryParentFor(IID_ITREEVIEWMGR)) : nullptr);
    state.mNodeExpanded = tree && tree->IsExpanded(node->Get());
}

WidgetState ReadWidgetState(const IControlView* widget)
{
    WidgetState state;
    // A null widget yields a default-constructed state with no interfaces read.
    if (!widget) {
        return state;
    }
    state.mWidgetID = widget->GetWidgetID();
    state.mKind = widget->GetKind();
    state.mFrame = widget->GetFrame();
    state.mEnabled = widget->IsEnabled();
    state.mVisible = widget->IsVisible();
    state.mHighlighted = widget->IsHighlighted();
    state.mPicture = widget->GetRsrcID();
    state.mInvalidations = widget->GetInvalidationCount();

    InterfacePtr<ITextControlData> text(widget, UseDefaultIID());
    if (text) {
        const PMString value = text->GetString();
        state.mHasText = true;
        state.mText = value.GetUTF8String();
        // mText keeps the stored string (a key for translatable text), while mShownText holds its
        // translation as the user sees it.
        state.mShownText = value.GetTranslatedString().GetUTF8String();
        state.mTextTranslatable = value.IsTranslatable();
    }
    InterfacePtr<ITextValue> number(widget, UseDefaultIID());
    // isNumber stays kFalse when the widget has no ITextValue or its text is not a number, so
    // mValue stays absent in both cases.
    bool16 isNumber = kFalse;
    const PMReal value = number ? number->GetTextAsValue(&isNumber) : 0.0;
    if (isNumber) {
        state.mValue = value;
    }
    InterfacePtr<ITriStateControlData> triState(widget, UseDefaultIID());
    if (triState) {
        state.mTriState = triState->GetState();
    }
    InterfacePtr<IBooleanControlData> boolean(widget, UseDefaultIID());
    if (boolean) {
        state.mBoolean = boolean->IsSelected() != kFalse;
    }
    InterfacePtr<IStringListControlData> list(widget, UseDefaultIID());
    if (list) {
        state.mHasList = true;
        // mEntries and mShownEntries are filled in step, so the same index gives the stored and
        // shown form of one entry.
        for (int32 i = 0; i < list->Length(); ++i) {
            state.mEntries.push_back(list->GetString(i).GetUTF8String());
            state.mShownEntries.push_back(list->GetString(i).GetTranslatedString().GetUTF8String());
        }
    }
    InterfacePtr<IDropDownListController> controller(widget, UseDefaultIID());
    // Widgets without a drop-down controller report -1, the same as the field's default.
    state.mSelected = controller ? controller->GetSelected() : -1;
    readColors(widget, state);
    InterfacePtr<IWidgetFileData> file(widget, UseDefaultIID());
    if (file) {
        state.mHasFile = true;
        state.mFile = file->GetIDFile().GetPOSIXPath();
    }
    readNode(widget, state);
    return state;
}

static const char* triStateName(int32 state)
{
    // Any state other than kSelected or kUnknown is printed as "off".
    if (state == ITriStateControlData::kSelected) {
        return "on";
    }
    return state == ITriStateControlData::kUnknown ? "mixed" : "off";
}

std::string DescribeWidgetState(const WidgetState& state)
{
    std::ostringstream out;
    // The stream is switched back to decimal after the ID, so the selected index and picture ID
    // that follow print in decimal.
    out << GetWidgetKindName(state.mKind) << " 0x" << std::hex << state.mWidgetID.Get() << std::dec;
    if (state.mHasText && !state.mShownText.empty()) {
        out << " \"" << state.mShownText << "\"";
    }
    out << " " << state.mFrame;
    // A tri-state value takes precedence; the boolean is printed only when there is no tri-state
    // value.
    if (state.mTriState) {
        out << " " << triStateName(*state.mTriState);
    } else if (state.mBoolean) {
        out << " " << (*state.mBoolean ? "on" : "off");
    }
    if (state.mHasList) {
        out << " entries [";
        for (std::size_t i = 0; i < state.mShownEntries.size(); ++i) {
            // The separator goes before every entry but the first, so entries "A" and "B" print as
            // ["A", "B"].
            out << (i ? ", " : "") << "\"" << state.mShownEntries[i] << "\"";
        }
        out << "] selected " << state.mSelected;
    }
    if (state.mPicture.IsValid()) {
        out << " picture " << state.mPicture.Get();
    }
    if (state.mNode) {
        out << " node \"" << *state.mNode << "\"" << (state.mNodeExpanded ? " expanded" : "");
    }
    if (state.mHasFile && !state.mFile.empty()) {
        out << " file \"" << state.mFile << "\"";
    }
    if (!state.mEnabled) {
        out << " disabled";
    }
    if (!state.mVisible) {
        out << " hidden";
    }
    if (state.mHighlighted) {
        out << " highlighted";
    }
    return out.str();
}

static void dump(const IControlView* widget, int depth, std::string& text)
{
    // Each level adds two spaces of indent, e.g. depth 2 gives four spaces before the description.
    text += std::string(static_cast<std::size_t>(depth) * 2, ' ') +
            DescribeWidgetState(ReadWidgetState(widget)) + "\n";
    // A tree view's rows through its manager, which makes the widgets of rows not made yet.
    InterfacePtr<ITreeViewMgr> rows(widget, UseDefaultIID());
    // Once a tree manager is found, only its rows are visited and the panel children of the tree
    // view are skipped.
    if (rows) {
        for (int32 row = 0; row < rows->GetRowCount(); ++row) {
            // Rows for which the manager returns no widget are left out.
            if (const IControlView* rowWidget = rows->GetRowWidget(row)) {
                dump(rowWidget, depth + 1, text);
            }
        }
        return;
    }
    InterfacePtr<IPanelControlData> children(widget, UseDefaultIID());
    for (int32 i = 0; children && i < children->Length(); ++i) {
        dump(children->GetWidget(i), depth + 1, text);
    }
}

std::string DumpWidgetTree(const IControlView* root)
{
    std::string text;
    // A null root gives an empty string rather than a line for a default state.
    if (root) {
        dump(root, 0, text);
    }
    return text;
}

}  // namespace host
