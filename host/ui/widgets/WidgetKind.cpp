/*
 * Maps each WidgetKind to the lower-case name used in messages, and streams a kind as that same
 * name.
 */
#include "host/ui/widgets/WidgetKind.h"

#include <ostream>

const char* GetWidgetKindName(WidgetKind kind)
{
    switch (kind) {
    case WidgetKind::kPanel:
        return "panel";
    case WidgetKind::kStaticText:
        return "static text";
    case WidgetKind::kEditBox:
        return "edit box";
    case WidgetKind::kNumberBox:
        return "number box";
    case WidgetKind::kMeasurementBox:
        return "measurement box";
    case WidgetKind::kCheckBox:
        return "check box";
    case WidgetKind::kRadioButton:
        return "radio button";
    case WidgetKind::kButton:
        return "button";
    case WidgetKind::kIconCheckBox:
        return "icon check box";
    case WidgetKind::kDropDown:
        return "drop-down";
    case WidgetKind::kComboBox:
        return "combo box";
    case WidgetKind::kHostedView:
        return "hosted view";
    case WidgetKind::kTreeView:
        return "tree view";
    }
    // A value outside the enumerators, such as one cast from an integer, reads as "unknown kind"
    // instead of leaving the function without a return.
    return "unknown kind";
}

std::ostream& operator<<(std::ostream& out, WidgetKind kind)
{
    return out << GetWidgetKindName(kind);
}
