#pragma once

#include "host/core/base/UID.h"
#include "host/core/database/UIDRef.h"
#include "host/core/geometry/PMMatrix.h"
#include "host/core/geometry/PMRect.h"
#include "host/document/text/composition/Composer.h"

#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include <cstddef>
#include <vector>

class IPMUnknown;
class ITextModel;

// Composing a story in its document: the columns of its thread with their places, and the
// composer's answer for them (Composer.h). Computed afresh at each call.
namespace host {

// A column of a story's thread: its bounds in its own inner coordinates and where they lie.
struct ThreadColumn {
    UID mColumn;
    UID mFrame;
    PMRect mBounds;
    PMMatrix mInnerToPasteboard;
};

struct StoryComposition {
    std::vector<ThreadColumn> mColumns;
    Composition mComposition;
};

// The columns of the story's thread in order: the children of each frame's multi-column item.
std::vector<ThreadColumn> ColumnsOfThread(const ITextModel* model);
StoryComposition ComposeStory(const ITextModel* model);
// How many compositions ComposeStory made in this process so far: tests count those an action
// makes, so that work repeated on unchanged text is seen.
std::size_t CountStoryCompositions();

// A line's transformation: from the line's origin (its x position 0 at its bottom; a cell's line
// starts at its cell's left) to pasteboard coordinates.
PMMatrix LineToPasteboard(const ThreadColumn& column, const ComposedLine& line);

// The story that a column of a text frame shows (through its frame), or null.
InterfacePtr<ITextModel> QueryStoryOfColumn(const IPMUnknown* column);

// Whether the text frame is the last of its thread and its story has text left after the
// thread's last column.
bool HasOversetText(const UIDRef& frame);

}  // namespace host
