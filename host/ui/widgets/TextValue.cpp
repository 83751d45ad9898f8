/*
 * Converts between a number and the text held in the same widget's ITextControlData. On every call
 * it reads the widget's IControlView kind to choose measurement or plain-number formatting and
 * parsing. Writing goes through SetString, so the redraw and the notification follow the caller's
 * flags.
 */
#include "host/ui/widgets/ITextValue.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/ITextControlData.h"
#include "host/ui/widgets/NumberText.h"

namespace host {

// The host's ITextValue (kTextValueImpl): the number in the widget's text, written and read as
// the widget's kind says (a measurement box in points, any other as a plain number).
class TextValue final : public CPMUnknown<ITextValue> {
public:
    explicit TextValue(IPMUnknown* boss) : CPMUnknown<ITextValue>(boss) {}

    void SetTextFromValue(PMReal value, bool16 invalidate, bool16 notify) override
    {
        InterfacePtr<ITextControlData> text(this, UseDefaultIID());
        if (!text) {
            return;
        }
        PMString shown(IsMeasurement() ? FormatMeasurement(value) : FormatNumber(value));
        shown.SetTranslatable(false);
        text->SetString(shown, invalidate, notify);
    }

    PMReal GetTextAsValue(bool16* isValid) const override
    {
        InterfacePtr<ITextControlData> text(this, UseDefaultIID());
        const std::string shown = text ? text->GetString().GetUTF8String() : std::string();
        const std::optional<PMReal> value =
            IsMeasurement() ? ParseMeasurement(shown) : ParseNumber(shown);
        if (isValid) {
            *isValid = value ? kTrue : kFalse;
        }
        // A text that does not parse reads as 0 with *isValid false; for example "abc" gives 0.
        // Pass isValid to tell that case from a real 0.
        return value.value_or(0.0);
    }

private:
    bool IsMeasurement() const
    {
        InterfacePtr<IControlView> view(this, UseDefaultIID());
        // A widget without a control view is treated as a plain number.
        return view && view->GetKind() == WidgetKind::kMeasurementBox;
    }
};

HOST_REGISTER_IMPLEMENTATION(TextValue, kTextValueImpl);

}  // namespace host
