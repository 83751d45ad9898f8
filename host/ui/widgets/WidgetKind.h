#pragma once

#include "host/core/base/Types.h"

#include <iosfwd>

// What a widget is to the host: which data it has, how it takes a click, a typed text or a
// chosen entry, and how the host draws it. A view resource gives each widget its kind; the
// kind's host class (see StandardWidgetClass) carries its interfaces.
enum class WidgetKind : int32 {
    // A container of widgets: a panel, a dialog, a list row or a group panel.
    kPanel,
    kStaticText,
    kEditBox,
    // An edit box whose text is a number (ITextValue): the shortest text that reads back to the
    // same value.
    kNumberBox,
    // An edit box whose text is a measurement in the ruler unit (points): at most three
    // decimals, no trailing zeros.
    kMeasurementBox,
    kCheckBox,
    kRadioButton,
    // A push button: a press broadcasts on both the tri-state and the boolean protocol.
    kButton,
    // A check box shown as a picture, with boolean data.
    kIconCheckBox,
    kDropDown,
    // An edit box with a list: choosing an entry makes it the text.
    kComboBox,
    // A widget whose view (the plug-in's class) draws it.
    kHostedView,
    // A list or tree of rows that the host makes from the plug-in's hierarchy adapter (see
    // ITreeViewMgr); its rows are its children.
    kTreeView,
};

// "panel", "static text", "edit box", ...
const char* GetWidgetKindName(WidgetKind kind);
std::ostream& operator<<(std::ostream& out, WidgetKind kind);
