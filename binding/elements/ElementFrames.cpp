#include "binding/elements/ElementFrames.h"

#include "binding/interfaces/DataFieldElement.h"
#include "binding/interfaces/IvlFacade.h"
#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/text/ITextModel.h"
#include "host/document/text/composition/IFrameList.h"
#include "host/document/text/composition/ITextColumn.h"

#include <algorithm>

namespace VL {

// The text frame of a column: the column's parent is the frame's multi-column item, whose
// parent is the frame.
static UID FrameOfColumn(IDataBase* db, UID column)
{
    InterfacePtr<IHierarchy> hierarchy(db, column, UseDefaultIID());
    InterfacePtr<IHierarchy> multiColumn(hierarchy ? hierarchy->QueryParent() : nullptr);
    InterfacePtr<IHierarchy> frame(multiColumn ? multiColumn->QueryParent() : nullptr);
    return frame ? ::GetUID(frame.get()) : kInvalidUID;
}

StoryFrames::StoryFrames(const ITextModel* story) : mDataBase(::GetDataBase(story))
{
    InterfacePtr<IFrameList> frames(story, UseDefaultIID());
    if (!frames || mDataBase == nullptr) {
        return;
    }
    mStoryLength = story->TotalLength();
    // Each answer of the frame list and the columns is a fresh composition of the story: each
    // is asked once.
    const int32 count = frames->GetFrameCount();
    for (int32 i = 0; i < count; ++i) {
        const UID uid = frames->GetNthFrameUID(i);
        InterfacePtr<ITextColumn> column(mDataBase, uid, UseDefaultIID());
        const UID frame = FrameOfColumn(mDataBase, uid);
        if (!column || !frame.IsValid()) {
            continue;
        }
        // A column that shows no text ends where the one before it ended.
        const int32 start = column->GetTextStart();
        const int32 end = start < 0 ? (mColumns.empty() ? 0 : mColumns.back().mEnd)
                                    : start + column->GetTextSpan();
        mColumns.push_back(Column{end, frame});
    }
}

UIDRef StoryFrames::GetFrameShowing(int32 index) const
{
    if (mColumns.empty()) {
        return UIDRef::gNull;
    }
    const auto showing =
        std::find_if(mColumns.begin(), mColumns.end(),
                     [index](const Column& column) { return index < column.mEnd; });
    return UIDRef(mDataBase, showing != mColumns.end() ? showing->mFrame : mColumns.back().mFrame);
}

bool StoryFrames::IsOverset(int32 index) const
{
    const int32 shownEnd = mColumns.empty() ? 0 : mColumns.back().mEnd;
    // The end-of-story character is in no column.
    return shownEnd < mStoryLength - 1 && index >= shownEnd;
}

const StoryFrames* ElementFrameFinder::FramesOfStory(const DataFieldElement& element)
{
    if (!element.IsTextElement()) {
        return nullptr;
    }
    InterfacePtr<ITextModel> story(element.QueryTextModel());
    if (!story) {
        return nullptr;
    }
    const UID uid = ::GetUID(story.get());
    auto found = mStories.find(uid);
    if (found == mStories.end()) {
        found = mStories.emplace(uid, StoryFrames(story.get())).first;
    }
    return &found->second;
}

UIDRef ElementFrameFinder::GetFrame(const DataFieldElement& element)
{
    const UIDRef own = element.GetContentPageItemRef();
    if (own != UIDRef::gNull) {
        return own;
    }
    if (const StoryFrames* frames = FramesOfStory(element)) {
        return frames->GetFrameShowing(element.GetTextStart());
    }
    return element.GetPageItemRef();
}

PMRect ElementFrameFinder::GetFrameBounds(const DataFieldElement& element)
{
    const UIDRef frame = GetFrame(element);
    InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
    if (frame.GetDataBase() == nullptr || !frame.GetUID().IsValid() || !facade) {
        return PMRect(0, 0, 0, 0);
    }
    return facade->GetPasteboardBounds(frame);
}

bool ElementFrameFinder::IsTextOverset(const DataFieldElement& element)
{
    const StoryFrames* frames = FramesOfStory(element);
    if (frames == nullptr) {
        return false;
    }
    // The element's last character, or where an empty element stands: when it is shown, the
    // text before it is too.
    const int32 start = element.GetTextStart();
    return frames->IsOverset(std::max(start, element.GetTextEnd() - 1));
}

}  // namespace VL
