/*
 * Composes a story against the columns of its thread and answers questions built on that
 * composition. ColumnsOfThread walks each frame of the story to its first child (the multi-column
 * item) and gathers that item's children with their inner bounds and pasteboard matrix.
 * ComposeStory reduces those columns to width and height shapes and passes them, with the story's
 * text and attribute runs, to Compose, counting every call. Nothing is cached, so HasOversetText
 * and each caller compose again on every query.
 */
#include "host/document/text/composition/StoryComposition.h"

#include "host/core/database/IDataBase.h"
#include "host/document/layout/IGeometry.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ITransform.h"
#include "host/document/text/ITextModel.h"
#include "host/document/text/StoryEdits.h"

#include <atomic>

namespace host {

std::vector<ThreadColumn> ColumnsOfThread(const ITextModel* model)
{
    std::vector<ThreadColumn> columns;
    IDataBase* db = ::GetDataBase(model);
    // A null model or one outside a database gives no columns, and ComposeStory then returns an
    // empty composition.
    if (!model || !db) {
        return columns;
    }
    for (UID frameUID : model->GetFrames()) {
        InterfacePtr<IHierarchy> frame(db, frameUID, UseDefaultIID());
        // A missing frame or one without a first child adds no columns; a child lacking geometry
        // or transform is skipped, so a column's place in the result can differ from its child
        // index.
        InterfacePtr<IHierarchy> multiColumn(frame ? frame->QueryChild(0) : nullptr);
        const int32 count = multiColumn ? multiColumn->GetChildCount() : 0;
        for (int32 i = 0; i < count; ++i) {
            InterfacePtr<IHierarchy> child(multiColumn->QueryChild(i));
            InterfacePtr<IGeometry> geometry(child, UseDefaultIID());
            InterfacePtr<ITransform> transform(child, UseDefaultIID());
            if (geometry && transform) {
                columns.push_back(ThreadColumn{::GetUID(child.get()), frameUID,
                                               geometry->GetInnerBounds(),
                                               transform->InnerToPasteboardMatrix()});
            }
        }
    }
    return columns;
}

// Every composition made, for CountStoryCompositions.
static std::atomic<std::size_t> gStoryCompositions{0};

std::size_t CountStoryCompositions()
{
    return gStoryCompositions.load(std::memory_order_relaxed);
}

StoryComposition ComposeStory(const ITextModel* model)
{
    // Counted before the null check, so a call with a null model still counts as one composition.
    gStoryCompositions.fetch_add(1, std::memory_order_relaxed);
    StoryComposition story{ColumnsOfThread(model), Composition()};
    if (!model) {
        return story;
    }
    std::vector<ColumnShape> shapes;
    shapes.reserve(story.mColumns.size());
    for (const ThreadColumn& column : story.mColumns) {
        // Only width and height reach the composer; where a column lies comes back in later
        // through LineToPasteboard.
        shapes.push_back(ColumnShape{column.mBounds.Width(), column.mBounds.Height()});
    }
    const WideString text = model->GetText(0, model->TotalLength());
    story.mComposition = Compose(text.GetCodePoints(), model->GetAttributeRuns(), shapes);
    return story;
}

PMMatrix LineToPasteboard(const ThreadColumn& column, const ComposedLine& line)
{
    // Example: inner bounds with left 10 and top 20 and a line at x 5 with bottom 14 give a
    // translation of (15, 34) within the column, which is then combined with the column's
    // inner-to-pasteboard matrix.
    return PMMatrix::Translation(column.mBounds.Left() + line.mX,
                                 column.mBounds.Top() + line.mBottom) *
           column.mInnerToPasteboard;
}

InterfacePtr<ITextModel> QueryStoryOfColumn(const IPMUnknown* column)
{
    // A column's parent is the multi-column item and that item's parent is the frame; any missing
    // step answers null.
    InterfacePtr<IHierarchy> item(column, UseDefaultIID());
    InterfacePtr<IHierarchy> multiColumn(item ? item->QueryParent() : nullptr);
    InterfacePtr<IHierarchy> frame(multiColumn ? multiColumn->QueryParent() : nullptr);
    if (!frame) {
        return InterfacePtr<ITextModel>();
    }
    return QueryStoryOfFrame(::GetUIDRef(frame.get()));
}

bool HasOversetText(const UIDRef& frame)
{
    InterfacePtr<ITextModel> model = QueryStoryOfFrame(frame);
    // Only the last frame of its thread can show overset, so any other frame, or a story without
    // frames, answers false without composing.
    if (!model || model->GetFrames().empty() || model->GetFrames().back() != frame.GetUID()) {
        return false;
    }
    return ComposeStory(model.get()).mComposition.mOverset;
}

}  // namespace host
