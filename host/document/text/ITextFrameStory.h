#pragma once

#include "host/core/base/UID.h"
#include "host/core/ids/TextIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class ITextModel;

// On every text frame (persistent): the story it shows. A text frame gets a story of its own
// when it is made; linking it after another frame makes it show that frame's story.
class ITextFrameStory : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTFRAMESTORY;

    // The frame's text content item: its story's UID (kInvalidUID while it has none).
    virtual UID GetTextContentUID() const = 0;

    // Host only: records the frame for undo.
    virtual void SetTextContentUID(UID story) = 0;
};

// On a text frame's multi-column item: the text model of the frame's story (one reference
// for the caller), null when the frame has none.
class IFrameTextModel : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IFRAMETEXTMODEL;

    virtual ITextModel* QueryTextModel() const = 0;
};
