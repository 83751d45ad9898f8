#pragma once

#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/WideString.h"
#include "resources/VLID.h"

// The ignore-status text of a document (IID_IVLIGNOREDATA on the document's workspace): the
// ignore and ignore-paste marks of the data loaded for the document, in the form of the
// ignore-status file. It is saved with the document and read back into the data tree whenever
// data is loaded for the document; the marks in the tree live only as long as the tree.
class IVLIgnoreData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLIGNOREDATA;

    // Stores the text; PreDirty first when it differs, nothing at all when it is equal.
    virtual void SetIgnoreText(const WideString& text) = 0;
    virtual const WideString& GetIgnoreText() const = 0;
};
