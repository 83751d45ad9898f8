#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/CompositionIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IFrameList;
class ITextModel;

// The columns of a text frame as composition sees them (Composer.h has the rules).

// On each column of a text frame (0xCA13): the text it shows, composed at every query, so that
// any change of text, attributes, frame size or thread shows at once. A column whose frame
// shows no story answers null, start -1 and span 0.
class ITextColumn : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTCOLUMN;

    // The frame list of the column's story (one reference for the caller).
    virtual IFrameList* QueryFrameList() const = 0;
    // The column's story (one reference for the caller).
    virtual ITextModel* QueryTextModel() const = 0;
    // Story indices, markers counted; the end-of-story character is in no span.
    virtual int32 GetTextStart() const = 0;
    virtual int32 GetTextSpan() const = 0;
};

// On a text frame's multi-column item (0x256): its number of columns, which is its number of
// children.
class ITextColumnCount : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTCOLUMNCOUNT;

    virtual int32 GetColumnCount() const = 0;
};
