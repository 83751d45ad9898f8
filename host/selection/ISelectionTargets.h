#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDList.h"
#include "host/core/database/UIDRef.h"
#include "host/core/ids/SelectionIDs.h"
#include "host/core/ids/TableIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/document/text/RangeData.h"

class ITextModel;

// On kLayoutSelectionBoss: the selected page items.
class ILayoutTarget : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILAYOUTTARGET;

    // Whether text-wrap standoffs go with their items; the stand-in has no standoffs, so the
    // choice changes nothing.
    enum StandoffChoice : int32 { kStripStandoffs = 0, kAddStandoffs = 1, kOnlyStandoffs = 2 };

    // The selected page items of the front document, in selection order (without items
    // deleted meanwhile). `filter` is kept for the callers' sake and changes nothing.
    virtual UIDList GetUIDList(StandoffChoice choice, int32 filter = 0) const = 0;
};

// On kTextSelectionBoss: the selected text.
class ITextTarget : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTTARGET;

    // The story's text model, with one reference for the caller; null without a text
    // selection.
    virtual ITextModel* QueryTextModel() const = 0;
    // The story, UIDRef::gNull without a text selection.
    virtual UIDRef GetTextModel() const = 0;
    // The selected range [start, end) in story indices; (0, 0) without a text selection.
    virtual RangeData GetRange() const = 0;
};

// On kTextSelectionBoss: the table around the selected text.
class ITableTarget : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITABLETARGET;

    // The table whose cell holds the selection's start and end (a caret or a range inside one
    // cell); UIDRef::gNull for text outside tables, a range crossing cells, or no text selection.
    virtual UIDRef GetTable() const = 0;
};
