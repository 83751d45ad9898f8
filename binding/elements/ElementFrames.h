#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/core/geometry/PMRect.h"

#include <map>
#include <vector>

class ITextModel;

namespace VL {

class DataFieldElement;

// The text frames of one story's thread, read once: which frame's column shows which part of
// the story's text. Valid while the story's text and frames do not change. Where a column's
// text ends is asked (which composes the story) only when an answer needs it: the frame showing
// any index of a story of one column is that column's without it.
class StoryFrames {
public:
    explicit StoryFrames(const ITextModel* story);

    // The frame whose column shows the story index; for an index past the last column's text
    // (overset text), the thread's last frame, which shows that text is left over;
    // UIDRef::gNull for a story without frames.
    UIDRef GetFrameShowing(int32 index) const;
    // Whether the story has text that no column shows (overset text) and the index lies in
    // it: at or past the end of the last column's text.
    bool IsOverset(int32 index) const;

private:
    struct Column {
        UID mColumn;
        UID mFrame;
    };

    // One past the last story index the column at `i` shows (a column that shows no text ends
    // where the one before it ended); the columns up to it are asked once each.
    int32 EndOf(std::size_t i) const;

    IDataBase* mDataBase = nullptr;
    int32 mStoryLength = 0;            // the end-of-story character included
    std::vector<Column> mColumns;      // in thread order
    mutable std::vector<int32> mEnds;  // of the first columns, as far as asked
};

// The frame that holds a data-field element, and where it lies. An element with a content item
// of its own (a page item bound as a whole) is held by the page item of that content. An
// element in a story has no content item of its own: it is held by the text frame that shows
// its first character, or, when that character is overset, by the thread's last frame. Any
// other element is held by the page item that holds its nearest ancestor's content.
//
// The frames of each story are read at its first element and kept, so a finder serves one
// reading of one unchanged document (a report's page model, one element's marks).
class ElementFrameFinder {
public:
    // UIDRef::gNull when nothing holds the element (it is placed nowhere).
    UIDRef GetFrame(const DataFieldElement& element);
    // The frame's pasteboard bounds; all zero when nothing holds the element.
    PMRect GetFrameBounds(const DataFieldElement& element);
    // The pasteboard bounds of a frame GetFrame gave; all zero for UIDRef::gNull.
    static PMRect GetBoundsOfFrame(const UIDRef& frame);
    // Whether some of a text element's text is overset; false for an element outside stories.
    bool IsTextOverset(const DataFieldElement& element);

private:
    const StoryFrames* FramesOfStory(const DataFieldElement& element);

    std::map<UID, StoryFrames> mStories;  // by the story's UID
};

}  // namespace VL
