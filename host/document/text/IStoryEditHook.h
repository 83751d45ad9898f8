#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/StoryEditIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class ITextModel;

// A hook through which another area of the host keeps what it holds of a story's indices in
// step with the story's text (the selection area: text selections). A boss serving
// kStoryEditHookService with this interface is called by the text model after each change of
// its characters (text, markers and table characters alike), synchronously, in the service
// registry's order. Undo and redo, which put back what an edit changed, call no hook.
class IStoryEditHook : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISTORYEDITHOOK;

    // `count` characters now lie at [at, at + count).
    virtual void DidInsertText(const ITextModel* story, int32 at, int32 count) = 0;
    // The characters that lay at [start, start + length) are gone.
    virtual void DidRemoveText(const ITextModel* story, int32 start, int32 length) = 0;
};
