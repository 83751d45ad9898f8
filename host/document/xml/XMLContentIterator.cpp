/*
 * Splits an element's text content into pieces: its story, or the text between its two markers, is
 * cut at every element marker and every table position, and each piece is the text between those
 * cuts. Begin and End each build their own piece list and share no state; End's index is the piece
 * count.
 */
#include "host/document/xml/XMLContentIterator.h"

#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/text/ITextModel.h"
#include "host/document/xml/IIDXMLElement.h"

#include <algorithm>
#include <utility>

std::shared_ptr<const std::vector<InDesign::TextRange>>
XMLContentIterator::PiecesOf(const XMLReference& element)
{
    using Kind = IIDXMLElement::ContentKind;
    auto pieces = std::make_shared<std::vector<InDesign::TextRange>>();
    InterfacePtr<IIDXMLElement> target(element.Instantiate());
    const Kind kind = target ? target->GetContentKind() : Kind::kNone;
    InterfacePtr<ITextModel> model(element.GetDataBase(), target ? target->GetStory() : kInvalidUID,
                                   UseDefaultIID());
    // An element with no story, or whose content is neither a story nor a text range, gives one
    // default TextRange, so End still lies one past Begin.
    if (!model || (kind != Kind::kStory && kind != Kind::kTextRange)) {
        pieces->emplace_back();
    } else {
        int32 from = 0;
        // Stopping one short of TotalLength leaves the story's last character out of the pieces.
        int32 to = model->TotalLength() - 1;
        if (kind == Kind::kTextRange) {
            // A text range's pieces lie strictly between its markers: `from` starts after the
            // start marker and `to` stops at the end marker.
            from = model->FindMarker(element.GetUID(), kFalse) + 1;
            to = model->FindMarker(element.GetUID(), kTrue);
        }
        int32 pieceStart = from;
        for (int32 i = from; i < to; ++i) {
            if (model->GetMarkerElement(i).IsValid() || model->GetTableAt(i).IsValid()) {
                pieces->emplace_back(model.get(), pieceStart, i - pieceStart);
                pieceStart = i + 1;
            }
        }
        // The last piece runs up to `to`, and max keeps its length at zero or more. Example: from
        // 0, to 9 and a cut at 5 give pieces (0, 5) and (6, 3).
        pieces->emplace_back(model.get(), pieceStart, std::max(to - pieceStart, 0));
    }
    return pieces;
}

XMLContentIterator XMLContentIterator::Begin(const XMLReference& element)
{
    return XMLContentIterator(PiecesOf(element), 0);
}

XMLContentIterator XMLContentIterator::End(const XMLReference& element)
{
    auto pieces = PiecesOf(element);
    const auto count = static_cast<int32>(pieces->size());
    return XMLContentIterator(std::move(pieces), count);
}

InDesign::TextRange XMLContentIterator::operator*() const
{
    // An iterator with no pieces or an index out of range dereferences to a default TextRange
    // instead of indexing.
    const bool inside = mPieces && mIndex >= 0 && mIndex < static_cast<int32>(mPieces->size());
    return inside ? (*mPieces)[static_cast<std::size_t>(mIndex)] : InDesign::TextRange();
}
