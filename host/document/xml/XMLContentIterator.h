#pragma once

#include "host/core/base/Types.h"
#include "host/document/text/TextRange.h"
#include "host/document/xml/XMLReference.h"

#include <memory>
#include <utility>
#include <vector>

// Steps through an element's content in pieces, from Begin to End. A text element's or story
// element's content is its text (a story element's: the whole story but its end-of-story
// character), cut at the markers of the elements inside it (and at table characters), so no piece holds a marker: an
// element over "a<b>c</b>d" gives the pieces "a", "c", "d" (its child's text is its text too);
// pieces may be empty (an empty element has one empty piece right after its start marker).
// Any other element has one piece that is no text: an invalid range (start and end -1).
class XMLContentIterator {
public:
    XMLContentIterator() = default;
    static XMLContentIterator Begin(const XMLReference& element);
    static XMLContentIterator End(const XMLReference& element);

    // The piece here; an invalid range for a non-text piece or a position outside the pieces.
    InDesign::TextRange operator*() const;
    XMLContentIterator& operator++()
    {
        ++mIndex;
        return *this;
    }
    XMLContentIterator& operator--()
    {
        --mIndex;
        return *this;
    }
    friend bool operator==(const XMLContentIterator& a, const XMLContentIterator& b)
    {
        const bool samePieces =
            a.mPieces == b.mPieces || (a.mPieces && b.mPieces && *a.mPieces == *b.mPieces);
        return samePieces && a.mIndex == b.mIndex;
    }
    friend bool operator!=(const XMLContentIterator& a, const XMLContentIterator& b)
    {
        return !(a == b);
    }

private:
    XMLContentIterator(std::shared_ptr<const std::vector<InDesign::TextRange>> pieces, int32 index)
        : mPieces(std::move(pieces)), mIndex(index)
    {}
    static std::shared_ptr<const std::vector<InDesign::TextRange>>
    PiecesOf(const XMLReference& element);

    // Read when Begin or End is made; iterators over the same pieces compare by index.
    std::shared_ptr<const std::vector<InDesign::TextRange>> mPieces;
    int32 mIndex = 0;
};
