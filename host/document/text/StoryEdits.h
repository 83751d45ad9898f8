#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"

class Command;
class IDataBase;
class IPMUnknown;
class ITextModel;
class WideString;

// The changes of stories, for the text commands and the hooks (inside a running command, so
// every change is recorded for undo). Each checks before it changes anything: kFailure means
// nothing changed. None sets the global error code; the callers do.
namespace host {

// The story of a text frame, or null.
InterfacePtr<ITextModel> QueryStoryOfFrame(const UIDRef& frame);

// A new story holding only its end-of-story character, shown by the text frame `frame`.
UIDRef CreateStory(const UIDRef& frame);

// Replaces `length` indices from `start` by `text`. The end-of-story character is never
// replaced: the range must lie in [0, length - 1]. A table whose anchor lies in the range goes
// whole (the range grows to its last character; DeleteTable, table/TableEdits.h); a range that
// holds a cell's end character but not its table's anchor is refused. Text elements lying wholly inside the range
// (both markers) go with it (the structure loses them); the markers of elements reaching out
// of the range stay, and the new text goes in at `start`, so a replacement inside an element
// stays inside it. An empty text deletes; an empty range inserts. Inserted text takes the
// attributes of the character before it; text replacing a range takes those of the range's
// first character.
[[nodiscard]] ErrorCode ReplaceStoryText(ITextModel* model, int32 start, int32 length,
                                         const WideString& text);

// Deletes a story with its tables, its text elements and its own element (their children move
// up).
[[nodiscard]] ErrorCode DeleteStory(const UIDRef& story);

// A copy of a story (its text, markers, copies of its tables, and the copies of its elements, each
// with a copy of its element's data) shown by `frame` alone, in the frame's database. The copy of the story's
// element goes right after it, or, when the frame lies in another database (the clipboard),
// at the end of that database's root element.
UIDRef CopyStory(const UIDRef& story, const UIDRef& frame);

// A new boss of the source's class in `targetDB` holding a copy of its persistent data; null
// when it cannot be made.
InterfacePtr<IPMUnknown> CopyBoss(IDataBase* sourceDB, IDataBase* targetDB, UID original);

// Broadcasts the command's class on the document of its item list (protocol IID_IDOCUMENT,
// changed-by the command), as the text commands do after a successful Do.
void NotifyDocumentOfCommand(Command& command);

}  // namespace host
