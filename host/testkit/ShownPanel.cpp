/*
 * Turns a widget tree into the text a person would see, one line per visible widget. print walks
 * the tree depth-first and skips hidden widgets along with everything under them. Each line comes
 * from DescribeShownWidget applied to the ReadWidgetState snapshot. A tree view is walked through
 * its row manager instead of through its panel children. DescribeColor turns each colour channel
 * into a 0..255 value and prints a name or a hex code.
 */
#include "host/testkit/ShownPanel.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/ITriStateControlData.h"

#include "host/core/strings/PMString.h"
#include <cmath>
#include <cstdio>
#include <sstream>

namespace host {

namespace {

// Clamps to [0, 1], scales to 0..255 and rounds to the nearest integer, halves away from zero. For
// example, 0.5 gives 127.5, which rounds to 128; 1.2 gives 255 and -0.1 gives 0.
int channel(PMReal value)
{
    const double clamped = value < 0.0 ? 0.0 : value > 1.0 ? 1.0 : static_cast<double>(value);
    return static_cast<int>(std::lround(clamped * 255.0));
}

// A tri-state value wins over a boolean one. kSelected prints "on", kUnknown prints "mixed" and
// any other tri-state value prints "off". Null means the widget has no on/off state, and the
// caller then falls back to the picture.
const char* stateName(const WidgetState& state)
{
    if (state.mTriState) {
        if (*state.mTriState == ITriStateControlData::kSelected) {
            return "on";
        }
        return *state.mTriState == ITriStateControlData::kUnknown ? "mixed" : "off";
    }
    if (state.mBoolean) {
        return *state.mBoolean ? "on" : "off";
    }
    return nullptr;
}

// Returns before writing anything for a null or hidden widget, so its whole subtree is left out.
// Each level indents two more spaces.
void print(const IControlView* widget, int depth, std::string& text)
{
    if (!widget || !widget->IsVisible()) {
        return;
    }
    text += std::string(static_cast<std::size_t>(depth) * 2, ' ') +
            DescribeShownWidget(ReadWidgetState(widget)) + "\n";
    // A tree view's rows through its manager, which makes the widgets of rows not made yet, so
    // that the printout shows every row and not only those in view.
    InterfacePtr<ITreeViewMgr> rows(widget, UseDefaultIID());
    // A tree view's row widgets become its children in the printout, and the return keeps its own
    // panel children from being walked as well.
    if (rows) {
        for (int32 row = 0; row < rows->GetRowCount(); ++row) {
            print(rows->GetRowWidget(row), depth + 1, text);
        }
        return;
    }
    InterfacePtr<IPanelControlData> children(widget, UseDefaultIID());
    // A widget without IPanelControlData is a leaf: the loop condition fails before the first
    // child.
    for (int32 i = 0; children && i < children->Length(); ++i) {
        print(children->GetWidget(i), depth + 1, text);
    }
}

}  // namespace

// Channels are rounded before the name lookup, so a nearly pure colour still gets a name. For
// example, (0.999, 0, 0) gives 255, 0, 0, which prints "red", and (1, 0.5, 0) gives 255, 128, 0,
// which prints "#FF8000".
std::string DescribeColor(const RGBColor& color)
{
    const int red = channel(color.mRed);
    const int green = channel(color.mGreen);
    const int blue = channel(color.mBlue);
    static const struct {
        int mRed, mGreen, mBlue;
        const char* mName;
    } kNamed[] = {
        {0, 0, 0, "black"},    {255, 255, 255, "white"}, {255, 0, 0, "red"},
        {0, 255, 0, "green"},  {0, 0, 255, "blue"},      {255, 255, 0, "yellow"},
        {0, 255, 255, "cyan"}, {255, 0, 255, "magenta"},
    };
    for (const auto& named : kNamed) {
        if (named.mRed == red && named.mGreen == green && named.mBlue == blue) {
            return named.mName;
        }
    }
    // Eight bytes hold '#', two hex digits for each of three channels and the terminator;
    // channel() keeps each value within 0..255, so each fits two digits.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", red, green, blue);
    return hex;
}

std::string DescribeShownWidget(const WidgetState& state)
{
    std::ostringstream out;
    // The ID is written in hex, and std::dec switches the stream back so the frame and later
    // numbers print in decimal.
    out << GetWidgetKindName(state.mKind) << " 0x" << std::hex << state.mWidgetID.Get() << std::dec;
    if (state.mHasText && !state.mShownText.empty()) {
        out << " \"" << state.mShownText << "\"";
    }
    out << " " << state.mFrame;
    // A push button's state is not something a person sees.
    const char* onOff = state.mKind == WidgetKind::kButton ? nullptr : stateName(state);
    if (onOff) {
        out << " " << onOff;
    } else if (state.mPicture.IsValid() && state.mKind != WidgetKind::kButton) {
        out << " picture " << state.mPicture.Get();
    }
    if (state.mHasList) {
        out << " entries [";
        for (std::size_t i = 0; i < state.mShownEntries.size(); ++i) {
            out << (i ? ", " : "") << "\"" << state.mShownEntries[i] << "\"";
        }
        out << "]";
        // A selection index that is negative or past the last entry prints "nothing selected"
        // instead of indexing the list.
        if (state.mSelected >= 0 &&
            static_cast<std::size_t>(state.mSelected) < state.mShownEntries.size()) {
            out << " selected \"" << state.mShownEntries[static_cast<std::size_t>(state.mSelected)]
                << "\"";
        } else {
            out << " nothing selected";
        }
    }
    if (state.mHasColors) {
        // mColors[1] holds the highlighted colours and mColors[0] the normal ones, so the printout
        // follows the widget's current state.
        const WidgetStateColors& shown = state.mColors[state.mHighlighted ? 1 : 0];
        out << " colours " << DescribeColor(shown.mText) << " on "
            << DescribeColor(shown.mBackground);
    }
    if (state.mNodeExpanded) {
        out << " expanded";
    }
    if (state.mHasFile && !state.mFile.empty()) {
        out << " file \"" << state.mFile << "\"";
    }
    if (!state.mEnabled) {
        out << " greyed";
    }
    if (state.mHighlighted) {
        out << " highlighted";
    }
    return out.str();
}

std::string PrintShownWidgetTree(const IControlView* root)
{
    std::string text;
    print(root, 0, text);
    return text;
}

}  // namespace host
