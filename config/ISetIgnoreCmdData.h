#pragma once

#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/WideString.h"
#include "resources/VLID.h"

// The data of the set-ignore command (IID_ISETIGNORECMDDATA on its command boss): the document
// whose ignore-status text the command stores, and the text.
class ISetIgnoreCmdData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISETIGNORECMDDATA;

    // Makes the command's item list exactly the document (any object with a database and UID)
    // and keeps the text.
    virtual void Set(const IPMUnknown* document, const WideString& text) = 0;
    virtual const WideString& GetText() const = 0;
};
