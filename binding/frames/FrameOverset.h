#pragma once

#include "host/core/base/Types.h"

class ITextColumn;
class ITextModel;
class UIDRef;

// Whether a text frame's text runs past it, as overset resolution and the frame growths ask
// (free functions over the host's text-frame objects; they change nothing but may ask the
// story's frame list to recompose).
namespace VL {

// Comparisons of attribute values and geometry in the frame helpers.
constexpr PMReal kFrameTolerance = 1e-08;

// 1 when text is left over after the frame: its last column ends before the story's end and no
// later column of the frame's thread goes on with the story. A frame that is not a text frame
// of the expected shape (one multi-column child whose column count matches its children, with
// a story) answers 0. So a frame whose first column ends early while its last column shows the
// rest fits, and so does every frame of a thread but the last.
bool16 IsFrameOverset(const UIDRef& frame);

// True when the text the column shows does not reach the end of the story (a column that is
// not in its story's frame list, or has no story, answers false).
bool IsColumnOverset(const ITextColumn* column);

// The story a frame shows, through its content item (the multi-column item) and that item's
// text model; one reference for the caller, null for anything but a text frame.
ITextModel* QueryFrameStory(const UIDRef& frame);

}  // namespace VL
