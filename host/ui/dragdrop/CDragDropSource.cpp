/*
 * Default drag source: it always drags, with a default DragCursor and the widget's frame in window
 * coordinates as its outline, adds no content and cleans up nothing.
 */
#include "host/ui/dragdrop/CDragDropSource.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/widgets/IControlView.h"

bool16 CDragDropSource::WillDrag(IEvent*) const
{
    return kTrue;
}

DragCursor CDragDropSource::GetDragCursor() const
{
    return DragCursor();
}

PMRect CDragDropSource::DoMakeDragOutlineRegion() const
{
    InterfacePtr<IControlView> view(this, UseDefaultIID());
    // A boss without an IControlView gets an empty PMRect.
    return view ? view->ParentToWindow(view->GetFrame()) : PMRect();
}

bool16 CDragDropSource::DoAddDragContent(IDragDropController*)
{
    return kFalse;
}

void CDragDropSource::DoCleanupAfterDrag() {}
