/*
 * Checks the text of number and measurement boxes against the range in their widget definition.
 * DescribeRefusedBoxText parses one box's text according to its kind, then asks NumberRange for
 * the words of the alert. FindRefusedNumberBox walks a panel's widget tree depth-first, checking
 * each widget that can take input before its children.
 */
#include "host/ui/widgets/NumberBoxCheck.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/ui/views/ViewDefinition.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/ITextControlData.h"
#include "host/ui/widgets/NumberText.h"
#include "host/ui/widgets/WidgetInput.h"

#include <optional>

namespace host {

// The box's name as the user reads it: translated, without the colon of a label.
static std::string ShownName(const char* name)
{
    std::string shown = PMString(name).GetTranslatedString().GetUTF8String();
    // Trailing colons and spaces are dropped in any mix, so a label key that reads "Columns: " is
    // named "Columns".
    while (!shown.empty() && (shown.back() == ':' || shown.back() == ' ')) {
        shown.pop_back();
    }
    return shown;
}

std::string DescribeRefusedBoxText(const IControlView* box, const std::string& text)
{
    const WidgetDefinition* definition = box ? box->GetDefinition() : nullptr;
    // A box with no definition, or whose range has no name, takes any text and gets no alert.
    if (definition == nullptr || !definition->mRange.IsSet()) {
        return std::string();
    }
    const std::optional<PMReal> value =
        box->GetKind() == WidgetKind::kMeasurementBox ? ParseMeasurement(text) : ParseNumber(text);
    const NumberRange& range = definition->mRange;
    if (value && IsInRange(range, *value)) {
        return std::string();
    }
    return DescribeRefusedNumber(range, ShownName(range.mName), text);
}

WidgetID FindRefusedNumberBox(IControlView* panel, std::string& alert)
{
    alert.clear();
    if (panel == nullptr) {
        return WidgetID();
    }
    std::string cannotType;
    InterfacePtr<ITextControlData> data(panel, UseDefaultIID());
    // The widget's own text is checked before anything below it, so a panel that is itself a
    // refused box is reported ahead of its children.
    if (data && CanTakeInput(panel, cannotType)) {
        alert = DescribeRefusedBoxText(panel, data->GetString().GetUTF8String());
        if (!alert.empty()) {
            return panel->GetWidgetID();
        }
    }
    InterfacePtr<IPanelControlData> children(panel, UseDefaultIID());
    for (int32 i = 0; children && i < children->Length(); ++i) {
        // Every call clears `alert` first, so after a search that finds nothing, `alert` is empty.
        const WidgetID refused = FindRefusedNumberBox(children->GetWidget(i), alert);
        if (refused.IsValid()) {
            return refused;
        }
    }
    return WidgetID();
}

}  // namespace host
