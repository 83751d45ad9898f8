#pragma once

#include "host/core/base/Types.h"

class UIDRef;

// What the layout suite does to frames after it has written data into them: deleting a text
// frame left blank, making overset text fit by the frame's overset options, and growing or
// fitting the frame by its frame definition's resize flags. Free functions, one per operation
// of the facade (IvlFacade), which forwards to them. Nothing is shown to the user.
namespace VL {

// A group: each of its items (those it has when called, in child order), answering the last
// one's result (1 for no items). Otherwise a text frame whose frame definition asks for it
// (its delete-blank flag) and whose story holds nothing but its end-of-story character is
// deleted (the delete command's code); anything else answers 1 and stays.
[[nodiscard]] ErrorCode DeleteBlankTextFrame(const UIDRef& item);

// Tries every overset option of the frame in list order, each lowering one text attribute of
// the whole story while the frame is overset (kind 0 point size; 1 horizontal and 2 vertical
// scale, in percent; 3 leading, from size x auto-leading when it is auto; 4 tracking, in
// thousandths of an em); kinds outside 0 to 4 are skipped. An option finding the text fitting
// changes nothing and answers 0. The result of the last option applied; 1 without options or
// list.
[[nodiscard]] ErrorCode ResolveOverset(const UIDRef& frame);

// By the frame definition's resize word: a text frame grows left, right, up and down (in this
// order, each flag set) while overset, stopping at the first growth that fails and skipping the
// rest once a growth has made the text fit; a graphic frame's edges are fitted to its content.
// 1 for a text frame without growth flags or for anything else; 0 after successful growths.
[[nodiscard]] ErrorCode ApplyFrameResizeFlags(const UIDRef& frame);

}  // namespace VL
