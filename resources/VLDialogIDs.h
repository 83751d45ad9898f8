#pragma once

#include "resources/VLID.h"

// IDs of the plug-in's dialogs, each block after the one before it.

// The dialog bases (panels/bases): the controller and observer of a dialog whose fields need no
// handling, for a dialog class of the resources to aggregate.
constexpr ImplementationID kvlDialogControllerImpl{kVLPrefix + 0x01};
constexpr ImplementationID kvlDialogObserverImpl{kVLPrefix + 0x02};

// The sort order dialog (panels/dialogs): its controller and observer, the dialog class that
// carries them, its view and its widgets: three key rows (a field and two direction buttons
// each) in one group, which the order buttons enable ("by keys") or disable.
constexpr ImplementationID kCSortOrderDialogControllerImpl{kVLPrefix + 0x128};
constexpr ImplementationID kCSortOrderDialogObserverImpl{kVLPrefix + 0x129};
constexpr ClassID kVLSortOrderDialogBoss{kVLPrefix + 0x128};
constexpr WidgetID kVLSortOrderDialogWidgetID{kVLPrefix + 0x136};
constexpr WidgetID kVLSortKey1FieldWidgetID{kVLPrefix + 0x129};
constexpr WidgetID kVLSortKey1AscendingWidgetID{kVLPrefix + 0x12A};
constexpr WidgetID kVLSortKey1DescendingWidgetID{kVLPrefix + 0x12B};
constexpr WidgetID kVLSortKey2FieldWidgetID{kVLPrefix + 0x12C};
constexpr WidgetID kVLSortKey2AscendingWidgetID{kVLPrefix + 0x12D};
constexpr WidgetID kVLSortKey2DescendingWidgetID{kVLPrefix + 0x12E};
constexpr WidgetID kVLSortKey3FieldWidgetID{kVLPrefix + 0x12F};
constexpr WidgetID kVLSortKey3AscendingWidgetID{kVLPrefix + 0x130};
constexpr WidgetID kVLSortKey3DescendingWidgetID{kVLPrefix + 0x131};
constexpr WidgetID kVLSortInDataOrderWidgetID{kVLPrefix + 0x132};
constexpr WidgetID kVLSortBySortIndexWidgetID{kVLPrefix + 0x133};
constexpr WidgetID kVLSortByKeysWidgetID{kVLPrefix + 0x134};
constexpr WidgetID kVLSortKeyGroupWidgetID{kVLPrefix + 0x135};

// The record filter dialog (panels/dialogs): its editor (IVLDataFilterDialog), controller and
// observer, the dialog class that carries them, its view and its widgets: three condition rows
// (a field, a value and a clear button each), the match mode buttons and the partial match box.
constexpr PMIID IID_IVLDATAFILTERDIALOG{kVLPrefix + 0x3F};
constexpr ImplementationID kVLDataFilterDialogControllerImpl{kVLPrefix + 0x46};
constexpr ImplementationID kVLDataFilterDialogObserverImpl{kVLPrefix + 0x47};
constexpr ImplementationID kVLDataFilterDialogImpl{kVLPrefix + 0x48};
constexpr ClassID kVLDataFilterDialogBoss{kVLPrefix + 0x46};
constexpr WidgetID kVLDataFilterDialogWidgetID{kVLPrefix + 0x67};
constexpr WidgetID kVLFilterField1WidgetID{kVLPrefix + 0x5B};
constexpr WidgetID kVLFilterField2WidgetID{kVLPrefix + 0x5C};
constexpr WidgetID kVLFilterField3WidgetID{kVLPrefix + 0x5D};
constexpr WidgetID kVLFilterValue1WidgetID{kVLPrefix + 0x5E};
constexpr WidgetID kVLFilterValue2WidgetID{kVLPrefix + 0x5F};
constexpr WidgetID kVLFilterValue3WidgetID{kVLPrefix + 0x60};
constexpr WidgetID kVLFilterClear1WidgetID{kVLPrefix + 0x61};
constexpr WidgetID kVLFilterClear2WidgetID{kVLPrefix + 0x62};
constexpr WidgetID kVLFilterClear3WidgetID{kVLPrefix + 0x63};
constexpr WidgetID kVLFilterMatchAllWidgetID{kVLPrefix + 0x64};
constexpr WidgetID kVLFilterMatchAnyWidgetID{kVLPrefix + 0x65};
constexpr WidgetID kVLFilterPartialMatchWidgetID{kVLPrefix + 0x66};
