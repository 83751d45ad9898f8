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

private:
    InterfacePtr<IvlOffsetOptionData> QueryData() const;

    int32 mInitialColumnCount = 0;
    int32 mInitialRowCount = 0;
};
