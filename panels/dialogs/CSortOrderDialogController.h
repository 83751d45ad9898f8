#pragma once

#include "bases/CvlBaseDialogController.h"
#include "dataengine/tf/RecordSort.h"

#include <string>
#include <vector>

namespace TF {
class Format;
}

// The controller of the sort order dialog: the sort order and up to three field keys of the
// session's selected format. Opening fills the three key rows from the stored key text (a key
// that names no field of the current list shows the blank entry) and selects the sort order's
// button; OK writes the keys, then the order, into the session data, each of which broadcasts
// the sort message, so the record list rebuilds twice. Without session data or records the
// rows hold only the blank entry and nothing is stored. Stored forms: the keys as one text of
// three names joined by "," with "[DESC]" after a descending one ("PRICE[DESC],CATEGORY,"),
// the order as kSortByFieldValues, kSortUnchanged (data order) or kSortBySortIndex; a stored
// kSortByItemId shows as, and is written back as, "by sort index".
class CSortOrderDialogController : public CvlBaseDialogController {
public:
    explicit CSortOrderDialogController(IPMUnknown* boss) : CvlBaseDialogController(boss) {}

    void InitializeDialogFields(IActiveContext* context) override;
    WidgetID ValidateDialogFields(IActiveContext* context) override;
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) override;

    // The fields of the form of the first listed record, nested field sets flattened, in "seq"
    // order; empty without session data, format definition, records or form.
    static std::vector<TF::Format*> SortFieldList();
    // The selected format's stored sort order (1 without session data) and key text (empty).
    static int32 GetSortOrderOfFormat();
    static std::string GetSortKeysOfFormat();
    // Key `n` (0 to 2) of a key text; an empty name, ascending, when it is missing or empty.
    static SortKey ParseSortKeyAt(const std::string& text, int32 n);

    // Fills one key drop-down: the blank entry, then every field's name; selects the last field
    // whose id is `keyName`, else the blank entry.
    void FillKeyRow(const WidgetID& dropDown, const std::string& keyName);
    // The id of the field selected in the drop-down; empty for the blank entry or when the
    // drop-down is missing.
    std::string GetSelectedKeyName(const WidgetID& dropDown);

private:
    // Borrowed from the session's data; rebuilt at every opening.
    std::vector<TF::Format*> mFields;
};
