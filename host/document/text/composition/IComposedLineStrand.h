#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/CompositionIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <memory>

class ComposedLineIterator;

// The strand of composed lines of a story (0x247, on kTextStoryBoss; the text model's
// QueryStrand gives it for kComposedLinesStrandBoss): iterators over the lines that the
// composer makes (Composer.h), in text order, frame after frame.
class IComposedLineStrand : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICOMPOSEDLINESTRAND;

    // A new iterator for the caller to own; it composes the story now and keeps that
    // composition (a later change of the story shows in a new iterator). `options` is kept for
    // the call's shape.
    virtual std::unique_ptr<ComposedLineIterator> NewLineIterator(int32 options = 0) const = 0;
};
