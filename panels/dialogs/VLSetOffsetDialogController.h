#pragma once

#include "bases/CvlBaseDialogController.h"
#include "host/core/objectmodel/InterfacePtr.h"

class IvlOffsetOptionData;

// The controller of the offset options dialog: it shows the selection's size, the stored
// spacing and the opener's counts, opens in layout-frame mode when the front document has the
// layout-frame layer (the six boxes disabled) and in grid mode otherwise (the frame button
// disabled). OK stores the boxes and the mode; in grid mode it first checks that the grid, laid
// from the selection's top-left corner, ends inside every spread that ends below that corner,
// refusing it with a warning and the box to correct.
class VLSetOffsetDialogController : public CvlBaseDialogController {
public:
    explicit VLSetOffsetDialogController(IPMUnknown* boss) : CvlBaseDialogController(boss) {}

    void InitializeDialogFields(IActiveContext* context) override;
    WidgetID ValidateDialogFields(IActiveContext* context) override;
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) override;

    // The null widget ID when the grid fits, else the box to correct (columns, rows). Stores
    // the grid it checked (the columns at most the opening count, at least 1, and the rows they
    // need) in the data; the boxes keep what the user typed.
    virtual WidgetID CheckGrid();
    // Copies the boxes and the mode into the data (the counts truncated towards zero).
    virtual void StoreFields();

    // The counts the dialog opened with: their product is the number of items to place.
    int32 GetInitialColumnCount() const { return mInitialColumnCount; }
    int32 GetInitialRowCount() const { return mInitialRowCount; }
    // The number of items to place: the product of the opening counts, in a type that holds it.
    int64 GetItemCount() const { return int64{mInitialColumnCount} * mInitialRowCount; }
    // The rows (or columns) that `count` columns (or rows) need for `items` items, rounded up:
    // computed in 64 bits, so that a count near the largest a box takes (2147483647) gives 1,
    // not a sum that wrapped round to a negative number.
    static int32 OtherCount(int64 items, int32 count);

private:
    InterfacePtr<IvlOffsetOptionData> QueryData() const;

    int32 mInitialColumnCount = 0;
    int32 mInitialRowCount = 0;
};
