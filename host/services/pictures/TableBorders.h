#pragma once

#include <cairo.h>

class ITextModel;

namespace host {

// Draws the borders of the cells of every table the story's composition places (Composer.h),
// in pasteboard coordinates (the context's user space), as thin black lines; the cells' texts
// are the story's composed lines and are drawn with them.
void PaintTableBorders(cairo_t* context, const ITextModel* story);

}  // namespace host
