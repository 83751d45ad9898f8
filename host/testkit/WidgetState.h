#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/geometry/PMRect.h"
#include "host/ui/drawing/IInterfaceFonts.h"
#include "host/ui/drawing/RGBColor.h"
#include "host/ui/widgets/WidgetKind.h"

#include <optional>
#include <string>
#include <vector>

class IControlView;

namespace host {

// The colours a widget shows in one state: each index (-1 for an explicit colour) and the
// colour in effect (the index's colour in the session's table, or the explicit one).
struct WidgetStateColors {
    int32 mBackgroundIndex = 0;
    RGBColor mBackground;
    int32 mTextIndex = 0;
    RGBColor mText;
};

// Everything the host shows of one widget, read through its interfaces; what the widget lacks
// stays empty (an absent optional, mHas... false).
struct WidgetState {
    WidgetID mWidgetID;
    WidgetKind mKind = WidgetKind::kPanel;
    PMRect mFrame;
    bool mEnabled = true;
    bool mVisible = true;
    bool mHighlighted = false;
    RsrcID mPicture;
    int32 mInvalidations = 0;

    // Text: as stored (a key, for a translatable one) and as shown.
    bool mHasText = false;
    std::string mText;
    std::string mShownText;
    bool mTextTranslatable = false;
    // The number a number or measurement box reads, when its text is one.
    std::optional<PMReal> mValue;

    std::optional<int32> mTriState;
    std::optional<bool> mBoolean;

    bool mHasList = false;
    std::vector<std::string> mEntries;
    std::vector<std::string> mShownEntries;
    int32 mSelected = -1;

    // Normal and highlighted colours and fonts of a widget with colour and font data.
    bool mHasColors = false;
    WidgetStateColors mColors[2];
    bool mHasFonts = false;
    InterfaceFontInfo mFonts[2];

    bool mHasFile = false;
    std::string mFile;

    // A tree row's node (its description), and whether the tree shows it expanded.
    std::optional<std::string> mNode;
    bool mNodeExpanded = false;
};

WidgetState ReadWidgetState(const IControlView* widget);

// One line: kind, ID, shown text, frame and what is set, e.g.
//     check box 0x7e0011 "Show all" (10, 10, 150, 30) on
//     drop-down 0x7e0012 (10, 40, 150, 60) entries ["A", "B"] selected 1 disabled
//     panel 0x7a0030 (0, 20, 200, 40) node "a/a1" expanded highlighted
std::string DescribeWidgetState(const WidgetState& state);

// The widget and every widget below it, one DescribeWidgetState line each, indented two
// spaces a level, each line ending in '\n'.
std::string DumpWidgetTree(const IControlView* root);

}  // namespace host
