/*
 * Holds a widget's text. Each SetString asks the widget to redraw and broadcasts
 * kTextChangedMessage on the ITextControlData protocol, each only when the caller's flag asks for
 * it.
 */
#include "host/ui/widgets/ITextControlData.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/strings/PMString.h"
#include "host/ui/widgets/WidgetChange.h"

namespace host {

// The host's ITextControlData (kTextControlDataImpl). The empty text at first.
class TextControlData final : public CPMUnknown<ITextControlData> {
public:
    explicit TextControlData(IPMUnknown* boss) : CPMUnknown<ITextControlData>(boss) {}

    void SetString(const PMString& text, bool16 invalidate, bool16 notify) override
    {
        // The text is stored before the redraw and broadcast, so observers that call GetString
        // inside the broadcast see the new text.
        mText = text;
        if (invalidate) {
            InvalidateWidget(this);
        }
        if (notify) {
            BroadcastWidgetChange(this, kTextChangedMessage, IID_ITEXTCONTROLDATA);
        }
    }

    PMString GetString() const override { return mText; }

private:
    PMString mText;
};

HOST_REGISTER_IMPLEMENTATION(TextControlData, kTextControlDataImpl);

}  // namespace host
