/*
 * Answers the column and frame-list interfaces of text by composing the story again on each call,
 * keeping no composed state. A column finds its story through QueryStoryOfColumn and composes it
 * with ComposeStory. It then finds its own UID among the thread's columns, whose positions match
 * the composed columns. A story's frame list is likewise rebuilt from ColumnsOfThread on every
 * query, so counts and indices follow the current thread. Each call therefore costs a full
 * composition or thread walk.
 */
#include "host/document/text/composition/IFrameList.h"
#include "host/document/text/composition/ITextColumn.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/text/ITextModel.h"
#include "host/document/text/composition/StoryComposition.h"

#include <algorithm>
#include <optional>

// The columns of text frames and the frame lists of stories, answered from a composition made
// at each query.
namespace host {

// ITextColumn (kTextColumnImpl) on columns.
class TextColumn final : public CPMUnknown<ITextColumn> {
public:
    explicit TextColumn(IPMUnknown* boss) : CPMUnknown<ITextColumn>(boss) {}

    IFrameList* QueryFrameList() const override
    {
        // IFrameList is queried on the story's text model boss; a column without a story answers
        // null.
        return InterfacePtr<IFrameList>(QueryStoryOfColumn(this), UseDefaultIID()).forget();
    }
    ITextModel* QueryTextModel() const override { return QueryStoryOfColumn(this).forget(); }
    int32 GetTextStart() const override
    {
        const std::optional<ComposedColumn> column = Find();
        // -1 marks a column the composition does not hold, distinct from a column that starts at
        // index 0. GetTextSpan then answers 0.
        return column ? column->mStart : -1;
    }
    int32 GetTextSpan() const override
    {
        const std::optional<ComposedColumn> column = Find();
        return column ? column->mSpan : 0;
    }

private:
    // This column's part of a fresh composition of its story. The composition goes when the
    // query ends: kept by every column asked, it would hold its whole story's lines as long as
    // the column lives.
    std::optional<ComposedColumn> Find() const
    {
        InterfacePtr<ITextModel> model = QueryStoryOfColumn(this);
        if (!model) {
            return std::nullopt;
        }
        const StoryComposition story = ComposeStory(model.get());
        const UID self = ::GetUID(this);
        const auto& columns = story.mColumns;
        const auto found = std::find_if(columns.begin(), columns.end(),
                                        [&](const ThreadColumn& c) { return c.mColumn == self; });
        if (found == columns.end()) {
            return std::nullopt;
        }
        // The position found in mColumns is reused on mComposition.mColumns, so the two vectors
        // must run in parallel, one entry per column.
        return story.mComposition.mColumns[static_cast<std::size_t>(found - columns.begin())];
    }
};

// ITextColumnCount (kTextColumnCountImpl) on multi-column items.
class TextColumnCount final : public CPMUnknown<ITextColumnCount> {
public:
    explicit TextColumnCount(IPMUnknown* boss) : CPMUnknown<ITextColumnCount>(boss) {}

    int32 GetColumnCount() const override
    {
        InterfacePtr<IHierarchy> item(this, UseDefaultIID());
        // The column count is the item's number of hierarchy children, or 0 when it has no
        // IHierarchy.
        return item ? item->GetChildCount() : 0;
    }
};

// IFrameList (kFrameListImpl) on stories.
class FrameList final : public CPMUnknown<IFrameList> {
public:
    explicit FrameList(IPMUnknown* boss) : CPMUnknown<IFrameList>(boss) {}

    ITextModel* QueryTextModel() const override
    {
        return InterfacePtr<ITextModel>(this, UseDefaultIID()).forget();
    }
    int32 GetFrameCount() const override { return static_cast<int32>(Columns().size()); }
    UID GetNthFrameUID(int32 index) const override
    {
        // Each call rebuilds the thread's column list; an index outside it answers kInvalidUID.
        const std::vector<ThreadColumn> columns = Columns();
        return index >= 0 && index < static_cast<int32>(columns.size())
                   ? columns[static_cast<std::size_t>(index)].mColumn
                   : kInvalidUID;
    }
    int32 GetFrameIndex(UID column) const override
    {
        const std::vector<ThreadColumn> columns = Columns();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (columns[i].mColumn == column) {
                return static_cast<int32>(i);
            }
        }
        // -1 for a UID that is not in the thread.
        return -1;
    }
    // Answering the frame count, one past the last frame, reports no damaged frame.
    int32 GetFirstDamagedFrameIndex() const override { return GetFrameCount(); }

private:
    std::vector<ThreadColumn> Columns() const
    {
        InterfacePtr<ITextModel> model(this, UseDefaultIID());
        return ColumnsOfThread(model.get());
    }
};

// IFrameListComposer (kFrameListComposerImpl) on stories.
class FrameListComposer final : public CPMUnknown<IFrameListComposer> {
public:
    explicit FrameListComposer(IPMUnknown* boss) : CPMUnknown<IFrameListComposer>(boss) {}

    // Composition happens on demand in the queries above, so nothing is kept here to recompose.
    void RecomposeThruLastFrame() override {}
};

HOST_REGISTER_IMPLEMENTATION(TextColumn, kTextColumnImpl);
HOST_REGISTER_IMPLEMENTATION(TextColumnCount, kTextColumnCountImpl);
HOST_REGISTER_IMPLEMENTATION(FrameList, kFrameListImpl);
HOST_REGISTER_IMPLEMENTATION(FrameListComposer, kFrameListComposerImpl);

}  // namespace host
