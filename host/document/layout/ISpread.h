#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/geometry/PMRect.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/document/layout/TransformRecords.h"

class IDocumentLayer;
class IHierarchy;

// A spread (kSpreadBoss): its pages side by side, and one spread layer per document layer (its
// hierarchy's children, in the layer list's order). Spreads lie one below the other on the
// pasteboard, kSpreadGap apart; a spread's inner coordinates are pasteboard coordinates, so
// its origin is the top-left corner of its first page.
class ISpread : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISPREAD;

    // Room between one spread's pages and the next spread's, and around the pages for the
    // pasteboard bounds.
    static constexpr PMReal kSpreadGap = 72.0;
    static constexpr PMReal kPasteboardMargin = 36.0;

    virtual int32 GetNumPages() const = 0;
    // The page at an index, or kInvalidUID.
    virtual UID GetNthPageUID(int32 index) const = 0;
    // The spread layer of a document layer, with one reference for the caller: `position` 0
    // (a spread has one layer per document layer) and `wantGuideLayer` false (it has no guide
    // layers); anything else, or a layer not of this document, answers null.
    virtual IHierarchy* QueryLayer(const IDocumentLayer* documentLayer, int32 position = 0,
                                   bool16 wantGuideLayer = kFalse) const = 0;
    // The bounds of the spread's pages mapped through `space`'s matrix (the identity gives
    // pasteboard bounds; the kind is not used), grown by kPasteboardMargin on every side when
    // `includePasteboard`. Empty for a spread without pages.
    virtual PMRect GetPagesBounds(const TransformSpace& space,
                                  bool16 includePasteboard = kFalse) const = 0;
    // The top-left corner of the first page.
    virtual PMPoint GetOrigin() const = 0;
};
