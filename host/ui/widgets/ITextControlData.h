#pragma once

#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class PMString;

// The text of a widget (static text, edit box, combo box, the label of a button). The text
// keeps its translatable flag: a translatable text is a localisation key, shown translated.
// A notified set broadcasts kTextChangedMessage on the widget's subject (protocol
// IID_ITEXTCONTROLDATA, changed by this interface), also when the text does not change; a user
// typing commits the whole text at once, so observers hear one message per committed text.
class ITextControlData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTCONTROLDATA;

    virtual void SetString(const PMString& text, bool16 invalidate = kTrue,
                           bool16 notify = kTrue) = 0;
    virtual PMString GetString() const = 0;
};
