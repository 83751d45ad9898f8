#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/ids/CompositionIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class ITextModel;

// The frame list of a story (on kTextStoryBoss): every column of its thread in order, each
// frame's columns left to right, frame after frame. The stand-in composes at every query, so
// no column is ever waiting to be composed.
class IFrameList : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IFRAMELIST;

    // The story (one reference for the caller).
    virtual ITextModel* QueryTextModel() const = 0;
    virtual int32 GetFrameCount() const = 0;
    // kInvalidUID outside the list.
    virtual UID GetNthFrameUID(int32 index) const = 0;
    // The index of a column; -1 for a column that is not in the list.
    virtual int32 GetFrameIndex(UID column) const = 0;
    // The first column that needs composing: always GetFrameCount() (none does).
    virtual int32 GetFirstDamagedFrameIndex() const = 0;
};

// Recomposing a story's frame list (0x241, on kTextStoryBoss). Composition happens at every
// query already, so this only has to exist.
class IFrameListComposer : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IFRAMELISTCOMPOSER;

    virtual void RecomposeThruLastFrame() = 0;
};
