/*
 * Decides whether a text frame's story runs on past the frame. IsFrameOverset takes the frame's
 * last column from QueryLastColumn and answers no when a later column in the story's frame list
 * carries the text on. Otherwise it asks IsColumnOverset, which may first recompose the frame list
 * and then compares where the column's text ends with the story's length. QueryFrameStory reaches
 * the story through the frame's content item instead.
 */
#include "binding/frames/FrameOverset.h"

#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/IFrameData.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/text/ITextFrameStory.h"
#include "host/document/text/ITextModel.h"
#include "host/document/text/composition/IFrameList.h"
#include "host/document/text/composition/ITextColumn.h"

namespace VL {

// The frame's last column: the last child of its multi-column item that is a column, when the
// frame has the shape of a text frame; null otherwise.
static ITextColumn* QueryLastColumn(const UIDRef& frame)
{
    InterfacePtr<IHierarchy> hierarchy(frame, UseDefaultIID());
    // Exactly one child is required, and that child is treated as the multi-column item.
    if (!hierarchy || hierarchy->GetChildCount() != 1) {
        return nullptr;
    }
    InterfacePtr<IHierarchy> multiColumn(hierarchy->QueryChild(0));
    InterfacePtr<ITextColumnCount> count(multiColumn, UseDefaultIID());
    InterfacePtr<IFrameTextModel> text(multiColumn, UseDefaultIID());
    // Each child is expected to be a column, so a column count that differs from the child count
    // rejects the frame.
    if (!count || !text || count->GetColumnCount() != multiColumn->GetChildCount()) {
        return nullptr;
    }
    // Walking backwards makes the first child with a column interface the last column; children
    // without one are skipped.
    for (int32 i = multiColumn->GetChildCount() - 1; i >= 0; --i) {
        InterfacePtr<IHierarchy> child(multiColumn->QueryChild(i));
        InterfacePtr<ITextColumn> column(child, UseDefaultIID());
        if (column) {
            return column.forget();
        }
    }
    return nullptr;
}

// Whether a later column of the story's thread follows the column (it then shows what is left).
static bool IsFollowedInThread(const ITextColumn& column)
{
    InterfacePtr<IFrameList> frames(column.QueryFrameList());
    if (!frames) {
        return false;
    }
    const int32 index = frames->GetFrameIndex(::GetUID(&column));
    // An index of -1 (not in the list) answers false. With 3 frames, indexes 0 and 1 are followed
    // and index 2 is not.
    return index >= 0 && index < frames->GetFrameCount() - 1;
}

bool16 IsFrameOverset(const UIDRef& frame)
{
    InterfacePtr<ITextColumn> last(QueryLastColumn(frame));
    if (!last || IsFollowedInThread(*last)) {
        return kFalse;
    }
    return IsColumnOverset(last.get()) ? kTrue : kFalse;
}

bool IsColumnOverset(const ITextColumn* column)
{
    if (column == nullptr) {
        return false;
    }
    InterfacePtr<IFrameList> frames(column->QueryFrameList());
    if (!frames) {
        return false;
    }
    const int32 firstDamaged = frames->GetFirstDamagedFrameIndex();
    const int32 index = frames->GetFrameIndex(::GetUID(column));
    if (index < 0) {
        return false;
    }
    InterfacePtr<ITextModel> model(column->QueryTextModel());
    if (!model) {
        return false;
    }
    // Damage at or before this column means its start and span may be stale, so the list is
    // recomposed through its last frame before they are read.
    if (firstDamaged <= index) {
        InterfacePtr<IFrameListComposer> composer(frames, UseDefaultIID());
        if (!composer) {
            return false;
        }
        composer->RecomposeThruLastFrame();
    }
    const int32 length = model->TotalLength();
    const int32 end = column->GetTextStart() + column->GetTextSpan();
    // Ending at the length or one short of it (the end-of-story character) counts as fitting. For
    // a length of 101, an end of 100 or 101 fits and an end of 80 is overset.
    return end != length && end != length - 1;
}

ITextModel* QueryFrameStory(const UIDRef& frame)
{
    InterfacePtr<IFrameData> frameData(frame, UseDefaultIID());
    // The database is needed to turn the content UID into a reference in the same document.
    if (!frameData || frame.GetDataBase() == nullptr) {
        return nullptr;
    }
    InterfacePtr<IFrameTextModel> text(UIDRef(frame.GetDataBase(), frameData->GetContentUID()),
                                       UseDefaultIID());
    return text ? text->QueryTextModel() : nullptr;
}

}  // namespace VL
