#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/document/text/attributes/AttributeRuns.h"
#include "host/document/text/composition/StoryComposition.h"

class IComposedLine;

// Walks the composed lines of a story in text order (IComposedLineStrand makes it). It holds
// the composition made when it was made and the story's attribute runs of that moment; each
// line it answers is a new line boss (one reference for the caller, as IComposedLine). An
// iterator past the last line answers null until moved to a line again.
class ComposedLineIterator {
public:
    ComposedLineIterator(host::StoryComposition composition, AttributeRuns attributes);

    // The line holding a story index; null for an index that no line holds (overset text, the
    // end-of-story character, outside the story).
    IComposedLine* QueryFirstLineAt(int32 index, int32 options = 0);
    // The line after the last one answered; null after the last line.
    IComposedLine* QueryNextLine();

    int32 CountLines() const { return static_cast<int32>(mStory.mComposition.mLines.size()); }
    // The composition the lines come from (for what else it places, such as tables).
    const host::StoryComposition& GetComposition() const { return mStory; }

private:
    IComposedLine* QueryLine(std::size_t index);

    host::StoryComposition mStory;
    AttributeRuns mAttributes;
    std::size_t mNext = 0;
};
