#pragma once

#include <cairo.h>

namespace host {

struct StoryComposition;

// Draws the borders of the cells of every table a story's composition places (Composer.h),
// in pasteboard coordinates (the context's user space), as thin black lines; the cells' texts
// are the story's composed lines and are drawn with them, from the same composition.
void PaintTableBorders(cairo_t* context, const StoryComposition& composition);

}  // namespace host
