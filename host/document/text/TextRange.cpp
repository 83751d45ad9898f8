/*
 * Range checks query the story again through its UIDRef each time, so a range turns invalid when
 * its story goes away.
 */
#include "host/document/text/TextRange.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/text/ITextModel.h"

namespace InDesign {

TextRange::TextRange(const ITextModel* model, int32 start, int32 length, RangeData::Lean lean)
    : TextRange(::GetUIDRef(model), start, length, lean)
{}

TextRange::TextRange(const UIDRef& story, int32 start, int32 length, RangeData::Lean lean)
    : mStory(story), mStart(start), mLength(length), mLean(lean)
{}

bool TextRange::IsValid() const
{
    InterfacePtr<ITextModel> model(mStory, UseDefaultIID());
    // For a story of length 10, start 4 with length 6 is valid because it ends at 10, while length
    // 7 is not.
    return model && mStart >= 0 && mLength >= 0 && mStart + mLength <= model->TotalLength();
}

ITextModel* TextRange::QueryModel() const
{
    // Hands one reference to the caller, or returns null when no text model is found at the
    // reference.
    return InterfacePtr<ITextModel>(mStory, UseDefaultIID()).forget();
}

}  // namespace InDesign
