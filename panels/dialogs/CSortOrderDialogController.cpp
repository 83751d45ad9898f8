#include "panels/dialogs/CSortOrderDialogController.h"

#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IFormatDefData.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/FormatInfo.h"
#include "dataengine/tf/Record.h"
#include "dataengine/util/StringUtils.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IDropDownListController.h"
#include "host/ui/widgets/IStringListControlData.h"
#include "resources/VLDialogIDs.h"

// The text of the blank entry at the top of each key drop-down: no key.
static const char* const kNoKeyEntry = " ";
// Appended to a descending key's name in the stored key text.
static const char* const kDescendingSuffix = "[DESC]";

// The widgets of one key row: the field and the two direction buttons.
struct SortKeyRowWidgets {
    WidgetID mField;
    WidgetID mAscending;
    WidgetID mDescending;
};
static constexpr int32 kSortKeyRowCount = 3;
static constexpr SortKeyRowWidgets kSortKeyRows[kSortKeyRowCount] = {
    {kVLSortKey1FieldWidgetID, kVLSortKey1AscendingWidgetID, kVLSortKey1DescendingWidgetID},
    {kVLSortKey2FieldWidgetID, kVLSortKey2AscendingWidgetID, kVLSortKey2DescendingWidgetID},
    {kVLSortKey3FieldWidgetID, kVLSortKey3AscendingWidgetID, kVLSortKey3DescendingWidgetID},
};

// Reads the fields from the format of the list's first record, so the choice of fields follows the
// current sort order and keys.
std::vector<TF::Format*> CSortOrderDialogController::SortFieldList()
{
    InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
    InterfacePtr<IvlDataRecordSetContena> data(workspace, UseDefaultIID());
    InterfacePtr<IFormatDefData> formats(workspace, UseDefaultIID());
    if (!data || !formats) {
        return {};
    }
    // The list's first record, found without sorting the whole list.
    const PMString formatName = data->GetFormatName();
    const TF::Record* first = FirstRecordInOrder(
        data->GetRecordsInDataOrder(), static_cast<uint32>(data->GetSortOrder(formatName)),
        data->GetSortKeys(formatName));
    if (first == nullptr) {
        return {};
    }
    // The form is looked up by the record's format reference; no form gives an empty list.
    TF::FormatInfo* form = formats->FindFormat(first->getFormatRef());
    return form ? form->getAllFormats() : std::vector<TF::Format*>();
}

int32 CSortOrderDialogController::GetSortOrderOfFormat()
{
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    return data ? data->GetSortOrder(data->GetFormatName()) : kSortUnchanged;
}

std::string CSortOrderDialogController::GetSortKeysOfFormat()
{
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    return data ? data->GetSortKeys(data->GetFormatName()) : std::string();
}

// With "PRICE[DESC],CATEGORY", n = 1 parses "CATEGORY"; a negative n, an n past the parts or an
// empty part gives a default SortKey.
SortKey CSortOrderDialogController::ParseSortKeyAt(const std::string& text, int32 n)
{
    const std::vector<std::string> parts = SplitString(text, ",");
    if (n < 0 || static_cast<std::size_t>(n) >= parts.size() ||
        parts[static_cast<std::size_t>(n)].empty()) {
        return SortKey();
    }
    return ParseSortKey(parts[static_cast<std::size_t>(n)]);
}

// The blank entry sits at position 0, so field i lands at i + 1: with fields A and B and keyName
// "B", position 2 is selected. Later matches overwrite earlier ones. Only the clear, the blank
// entry and the selection notify.
void CSortOrderDialogController::FillKeyRow(const WidgetID& dropDown, const std::string& keyName)
{
    IControlView* widget = FindWidget(dropDown);
    InterfacePtr<IStringListControlData> list(widget, UseDefaultIID());
    if (!list) {
        return;
    }
    list->Clear(/*invalidate=*/kTrue, /*notify=*/kTrue);
    list->AddString(ConvertToPMString(kNoKeyEntry), IStringListControlData::kEnd,
                    /*invalidate=*/kTrue, /*notify=*/kTrue);
    int32 selected = 0;
    for (std::size_t i = 0; i < mFields.size(); ++i) {
        list->AddString(ConvertToPMString(mFields[i]->getName()), IStringListControlData::kEnd,
                        /*invalidate=*/kTrue, /*notify=*/kFalse);
        if (mFields[i]->getId() == keyName) {
            selected = static_cast<int32>(i) + 1;
        }
    }
    InterfacePtr<IDropDownListController> controller(widget, UseDefaultIID());
    if (controller) {
        controller->Select(selected, /*invalidate=*/kTrue, /*notify=*/kTrue);
    }
}

// Position 0 is the blank entry and position k maps back to mFields[k - 1]; positions beyond the
// field count give an empty name.
std::string CSortOrderDialogController::GetSelectedKeyName(const WidgetID& dropDown)
{
    InterfacePtr<IDropDownListController> controller(FindWidget(dropDown), UseDefaultIID());
    if (!controller) {
        return std::string();
    }
    const int32 position = controller->GetSelected();
    if (position <= 0 || static_cast<std::size_t>(position) > mFields.size()) {
        return std::string();
    }
    return mFields[static_cast<std::size_t>(position) - 1]->getId();
}

// mFields must be rebuilt before the rows are filled, since FillKeyRow and later
// GetSelectedKeyName read it. All filling happens between SetInitialized(kFalse) and
// SetInitialized(kTrue). Each row turns on its descending button for a descending key, else its
// ascending one.
void CSortOrderDialogController::InitializeDialogFields(IActiveContext* context)
{
    CvlBaseDialogController::InitializeDialogFields(context);
    SetInitialized(kFalse);
    mFields = SortFieldList();
    const std::string keys = GetSortKeysOfFormat();
    for (int32 n = 0; n < kSortKeyRowCount; ++n) {
        const SortKeyRowWidgets& row = kSortKeyRows[n];
        const SortKey key = ParseSortKeyAt(keys, n);
        FillKeyRow(row.mField, key.name);
        SetTriStateControlData(key.direction == kSortDescending ? row.mDescending : row.mAscending,
                               kTrue, nullptr, /*invalidate=*/kTrue, /*notify=*/kTrue);
    }
    const int32 order = GetSortOrderOfFormat();
    // In both orders that do not use keys the key rows stay visible but disabled.
    if (order == kSortByItemId || order == kSortBySortIndex) {
        SetTriStateControlData(kVLSortBySortIndexWidgetID, kTrue, nullptr, kTrue, kTrue);
        DisableWidget(kVLSortKeyGroupWidgetID);
    } else if (order == kSortUnchanged) {
        SetTriStateControlData(kVLSortInDataOrderWidgetID, kTrue, nullptr, kTrue, kTrue);
        DisableWidget(kVLSortKeyGroupWidgetID);
    } else {
        SetTriStateControlData(kVLSortByKeysWidgetID, kTrue, nullptr, kTrue, kTrue);
        EnableWidget(kVLSortKeyGroupWidgetID);
    }
    SetInitialized(kTrue);
}

// An empty WidgetID names no failing widget, so every input is accepted.
WidgetID CSortOrderDialogController::ValidateDialogFields(IActiveContext*)
{
    return WidgetID();
}

void CSortOrderDialogController::ApplyDialogFields(IActiveContext*, const WidgetID&)
{
    const auto selected = [this](const WidgetID& widget) {
        return GetTriStateControlData(widget) == ITriStateControlData::kSelected;
    };
    // With neither the keys button nor the sort index button selected, the order written is
    // kSortUnchanged.
    int32 order = kSortUnchanged;
    if (selected(kVLSortByKeysWidgetID)) {
        order = kSortByFieldValues;
    } else if (selected(kVLSortBySortIndexWidgetID)) {
        order = kSortBySortIndex;
    }
    std::string keys;
    // The key text is always built from all three rows, whatever order is chosen, so stored keys
    // survive a switch away from sorting by keys.
    for (int32 n = 0; n < kSortKeyRowCount; ++n) {
        const SortKeyRowWidgets& row = kSortKeyRows[n];
        if (n > 0) {
            keys += ",";
        }
        keys += ParseSortKey(GetSelectedKeyName(row.mField)).name;
        if (selected(row.mDescending)) {
            keys += kDescendingSuffix;
        }
    }
    // The key text is built before the session data is checked; without session data nothing is
    // stored.
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    if (!data) {
        return;
    }
    const PMString format = data->GetFormatName();
    data->SetSortKeys(format, keys);
    data->SetSortOrder(format, order);
}

CREATE_PMINTERFACE(CSortOrderDialogController, kCSortOrderDialogControllerImpl);
