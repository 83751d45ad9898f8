/*
 * Each read queries the story again through the stored UIDRef, so once the story is deleted, reads
 * give 0 and IsNull is true.
 */
#include "host/document/text/TextIterator.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/text/ITextModel.h"

TextIterator::TextIterator(const ITextModel* model, int32 position)
    : mStory(::GetUIDRef(model)), mPosition(position)
{}

UTF32TextChar TextIterator::operator*() const
{
    InterfacePtr<ITextModel> model(mStory, UseDefaultIID());
    return model ? model->GetChar(mPosition) : 0;
}

bool TextIterator::IsNull() const
{
    InterfacePtr<ITextModel> model(mStory, UseDefaultIID());
    // For a story of length 5, positions 0 to 4 are inside it and 5 is null.
    return !model || mPosition < 0 || mPosition >= model->TotalLength();
}
